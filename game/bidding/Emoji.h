#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// The gesture icons over a bidder's head: entries 0 to 3 are shown after a defeat,
// 4 to 7 after a win. At most one is shown at a time.
class Emoji : public engine::Component {
public:
    std::vector<engine::ObjRef> EmojiGestures;

    // Hides every icon, then shows one drawn uniformly from [first, last]; an entry the
    // scene left out is simply not shown.
    void showOneOf(int first, int last);
    void hideAll();

    static void reflect(engine::TypeBuilder<Emoji>& b);
};

}  // namespace game
