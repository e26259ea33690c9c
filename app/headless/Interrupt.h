#pragma once

namespace frontend {

// SIGINT and SIGTERM, caught for one run of the program so that every way of running
// (window, headless, scenario, autoplay) ends the way the app quits: quit callbacks run,
// the store is flushed and closed. The loops ask requested() each frame.
class Interrupt {
public:
    Interrupt();
    ~Interrupt();
    Interrupt(const Interrupt&) = delete;
    Interrupt& operator=(const Interrupt&) = delete;

    // Whether a signal came since the guard was made.
    static bool requested();
    // How many came.
    static unsigned count();

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

}  // namespace frontend
