#pragma once

#include <iosfwd>

namespace frontend {

class ScenarioHost;

// `--autoplay N`: the game plays N whole missions by itself in the gameplay scene and
// prints one line per mission as it ends; headless, or drawn frame by frame in the
// window when the host draws.
class AutoplayLoop {
public:
    // Exit status: 0 when every mission completed, 1 when one failed or the run ran out
    // of time, 2 when the gameplay scene cannot be loaded.
    static int run(ScenarioHost& host, int missions, std::ostream& out, std::ostream& err);
};

}  // namespace frontend
