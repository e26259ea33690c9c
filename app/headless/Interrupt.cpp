/*
 * Counts SIGINT and SIGTERM in one process-wide counter while a guard lives, and puts the previous
 * handlers back afterwards.
 */
#include "app/headless/Interrupt.h"

#include <atomic>
#include <csignal>

namespace frontend {

namespace {
// A signal handler can reach nothing but a lock-free counter.
std::atomic<unsigned> g_interrupted{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

void onSignal(int) { g_interrupted.fetch_add(1); }
}  // namespace

Interrupt::Interrupt() {
    // Reset before the handlers go in, so a signal arriving right after installation is not wiped
    // out.
    g_interrupted = 0;
    previousInt_ = std::signal(SIGINT, onSignal);
    previousTerm_ = std::signal(SIGTERM, onSignal);
}

Interrupt::~Interrupt() {
    std::signal(SIGINT, previousInt_);
    std::signal(SIGTERM, previousTerm_);
}

bool Interrupt::requested() { return count() > 0; }

unsigned Interrupt::count() { return g_interrupted.load(); }

}  // namespace frontend
