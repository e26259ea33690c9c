#pragma once

#include <deque>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/FontSet.h"

struct ImDrawList;

namespace engine {

class Runtime;

// Local notifications that came due while the game runs, shown as the phone would: a
// card at the top of the screen, just below the strip a top banner may take, with the
// title and text, for a few seconds each, the newest on top (at most three at once).
class NotificationToasts {
public:
    static constexpr double kShownSeconds = 5.0;
    static constexpr size_t kMostShown = 3;

    // Takes what the notification service delivered since the last frame, and what the
    // settings store has to tell the player.
    void update(Runtime& runtime, double realNow);
    // One more card, shown `seconds` from `realNow`.
    void show(std::string title, std::string text, double realNow, double seconds = kShownSeconds);
    void draw(ImDrawList& list, const FontSet& fonts, glm::vec2 window, double realNow) const;
    size_t shown() const { return toasts_.size(); }
    // Where the first card's top edge is drawn, in window pixels from the top.
    static float firstCardTop(glm::vec2 window);

private:
    struct Toast {
        std::string title;
        std::string text;
        double until = 0.0;
    };
    std::deque<Toast> toasts_;
};

}  // namespace engine
