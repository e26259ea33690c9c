#pragma once

#include <iosfwd>

#include "app/desktop/WindowMode.h"

namespace frontend {

// The `gaveltown` program: reads the command line, prepares the data folder, the device
// log, the store and the content, then runs a scenario or a plain headless run.
// Exit status: 0 success, 1 a scenario expectation failed, 2 bad input or a run that
// cannot start.
class FrontEnd {
public:
    // `window`: the window front end, when the executable has one.
    static int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   WindowMode* window = nullptr);
};

}  // namespace frontend
