/*
 * Switches a bidder's gesture icons, clearing them all before one is picked.
 */
#include "game/bidding/Emoji.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void Emoji::hideAll() {
    for (auto& icon : EmojiGestures) {
        if (icon) icon->setActive(false);
    }
}

void Emoji::showOneOf(int first, int last) {
    hideAll();
    // The range excludes its upper bound, hence the + 1: arguments 4 and 7 draw from 4 to 7.
    const int pick = engine::random().range(first, last + 1);
    if (pick < 0 || pick >= static_cast<int>(EmojiGestures.size())) return;
    if (auto* icon = EmojiGestures[static_cast<size_t>(pick)].get()) icon->setActive(true);
}

void Emoji::reflect(engine::TypeBuilder<Emoji>& b) {
    b.field("EmojiGestures", &Emoji::EmojiGestures).op("hideAll", &Emoji::hideAll);
}

}  // namespace game
