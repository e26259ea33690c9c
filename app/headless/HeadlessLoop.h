#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace frontend {

class GameSession;

// A plain headless run without a script: start a scene, run frames until the length is
// reached, the game asks to quit, or the process is interrupted (SIGINT/SIGTERM), and
// report each scene change on the way.
class HeadlessLoop {
public:
    struct Length {
        std::optional<uint64_t> frames;
        std::optional<double> seconds;  // real seconds; none of both: until the game quits
    };

    // Exit status: 0 when the run ended, 2 when the start scene cannot be loaded.
    static int run(GameSession& session, const std::string& startScene, Length length, std::ostream& out,
                   std::ostream& err);
};

}  // namespace frontend
