#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/UiFrame.h"

namespace engine {

class Selectable;

// Points into the frame it was found in: keep the frame while using the hit.
struct UiHit {
    const UiElement* element = nullptr;  // the topmost object the pointer landed on
    Selectable* control = nullptr;       // the control that takes the click, if any
};

// What a pointer at `windowPixel` (top-left origin) lands on. Objects take a hit with
// an enabled picture that is a raycast target or an enabled control, unless a canvas
// group above lets hits through. The topmost such object wins even when it is no
// control (a panel over a button blocks the button); its click goes to the nearest
// enabled control on it or above it. A point under one of the frame's covers lands on
// nothing.
std::optional<UiHit> hitTest(const UiFrame& frame, glm::vec2 windowPixel);

// Whether the point (layout units) lies in the rectangle, edges included.
bool contains(const Rect& r, glm::vec2 p);

}  // namespace engine
