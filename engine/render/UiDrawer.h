#pragma once

#include <set>
#include <string>

#include "engine/render/FontSet.h"
#include "engine/render/UiInteraction.h"
#include "engine/ui/UiFrame.h"

struct ImDrawList;

namespace engine {

class SpriteRegistry;
class SpriteTextures;

// Draws the HUD of a frame into an ImGui draw list, object by object in draw order:
// pictures (colour, fill amount and method), labels (rich-text runs, wrapped and
// aligned), the looks of controls (a button's picture tinted for hover, press and
// unusable; a slider's fill and handle; a toggle's check mark; an input field's text
// and caret) and the key hints shown on buttons. Canvas groups fade whole subtrees.
//
// Controls built the usual way (a slider with "Fill" and "Handle" pictures, a toggle
// with a "Checkmark") have those pictures follow the control; controls without
// pictures of their own get a plain default look, so a bare control is never invisible.
//
// A picture's sprite is a built-in shape or a model's picture from `textures`, kept
// square inside its box; a name that `sprites` does not know is drawn as a plain box,
// with one warning per name.
class KeyBindings;

class UiDrawer {
public:
    struct Sprites {
        const SpriteRegistry* registry = nullptr;
        const SpriteTextures* textures = nullptr;
    };

    // How key hints read: through the player's bindings (none: every action keeps its
    // key), as pad buttons while a pad is played.
    struct Hints {
        const KeyBindings* bindings = nullptr;
        bool gamepad = false;
    };

    void draw(const UiFrame& frame, const UiInteraction& interaction, const FontSet& fonts, ImDrawList& list,
              double realTime, Sprites sprites, Hints hints);

private:
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
