#pragma once

#include <string>
#include <string_view>

#include "engine/media/Narrator.h"

namespace game {

// The game's spoken lines, each under the speaker whose caption it gets. The speakers
// with a fixed part (the auctioneer, the guide who gives the mission instructions) are
// named and coloured by the scene's OV_Subtitles; a bidder speaks under its own name.
class Narration {
public:
    static constexpr const char* kAuctioneer = "auctioneer";
    static constexpr const char* kGuide = "guide";

    // `caption`, when given, is what the caption reads instead of the words said.
    static void say(std::string_view speaker, const std::string& line, engine::Narrator::Voice voice,
                    const std::string& caption = {});
    static void sayFemale(std::string_view speaker, const std::string& line) {
        say(speaker, line, engine::Narrator::Voice::Female);
    }
    static void sayMale(std::string_view speaker, const std::string& line) {
        say(speaker, line, engine::Narrator::Voice::Male);
    }
};

}  // namespace game
