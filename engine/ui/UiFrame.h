#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

// One shown UI object as the drawing and the pointer see it this frame.
struct UiElement {
    GameObject* object = nullptr;
    Rect rect;                 // in its canvas's layout (bottom-left origin)
    float alpha = 1.0f;        // the canvas groups on it and above it
    bool interactable = true;  // no group above forbids using controls
    bool raycasts = true;      // no group above lets pointer hits through
    size_t canvas = 0;         // index into UiFrame::canvases
};

struct UiCanvasView {
    Canvas* canvas = nullptr;
    CanvasScaler scaler;
};

// Every screen canvas's shown objects in the order they are drawn: canvases on a
// camera first, then overlay canvases, each group by sorting order; inside a canvas a
// parent before its children, children in their order. The last element under the
// pointer is the one on top.
struct UiFrame {
    // A window area (pixels, top-left origin) where something drawn over every canvas
    // takes the pointer: the UI beneath it hears nothing there.
    struct Cover {
        glm::vec2 min{0.0f}, max{0.0f};
    };

    std::vector<UiCanvasView> canvases;
    std::vector<UiElement> elements;
    std::vector<Cover> covers;

    // Builds the frame from the canvases of the run (nested and world canvases are
    // not drawn on their own).
    static UiFrame collect(const std::vector<Canvas*>& canvases, glm::vec2 windowPixels);
    const UiElement* find(const GameObject* object) const;
};

}  // namespace engine
