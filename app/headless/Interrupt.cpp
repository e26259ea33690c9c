#include "app/headless/Interrupt.h"

#include <atomic>
#include <csignal>

namespace frontend {

namespace {
// A signal handler can reach nothing but a lock-free flag.
std::atomic<bool> g_interrupted{false};

void onSignal(int) { g_interrupted = true; }
}  // namespace

Interrupt::Interrupt() {
    g_interrupted = false;
    previousInt_ = std::signal(SIGINT, onSignal);
    previousTerm_ = std::signal(SIGTERM, onSignal);
}

Interrupt::~Interrupt() {
    std::signal(SIGINT, previousInt_);
    std::signal(SIGTERM, previousTerm_);
}

bool Interrupt::requested() { return g_interrupted; }

}  // namespace frontend
