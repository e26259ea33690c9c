#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/FontSet.h"
#include "engine/render/WindowEvent.h"

struct ImDrawList;

namespace engine {

// The simulated ad networks' views on screen: banners and medium rectangles as labelled
// boxes where the network put them, a full-screen ad as a panel over everything with its
// countdown and close button, and the consent dialog with its two answers. While a
// full-screen ad or a dialog is up it takes every click and key, as a phone's would; a
// banner or medium rectangle takes the clicks that land on it.
class AdOverlay {
public:
    // Window pixels, origin top-left.
    struct Box {
        glm::vec2 min{0.0f}, max{0.0f};
        bool contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    };
    struct Layout {
        Box panel, close;               // full-screen ad
        Box dialog, agree, decline;     // consent dialog
    };
    static Layout layout(glm::vec2 window);
    // The banners and medium rectangles drawn now.
    static std::vector<Box> bannerBoxes(glm::vec2 window);

    // Answers what the player clicked on the ad or dialog on top. When one covers the
    // screen the events are used up (cleared) so the game beneath hears nothing; a
    // press on a banner is used up alone (its release still ends a press begun
    // elsewhere, which the UI's hit test then finds on no control).
    void handle(std::vector<WindowEvent>& events, glm::vec2 window);
    void draw(ImDrawList& list, const FontSet& fonts, glm::vec2 window) const;
};

}  // namespace engine
