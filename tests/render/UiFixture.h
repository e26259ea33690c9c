#pragma once

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/WindowEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace rendertest {

// A 1920×1080 overlay canvas in a window of the same size, so layout units and window
// pixels agree (window y runs down from the top).
class UiTest : public RuntimeTest {
protected:
    UiTest() {
        canvasObject = make("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
    }

    // A rectangle at (x, y) from the canvas's bottom-left corner.
    engine::GameObject* box(const std::string& name, glm::vec2 pos, glm::vec2 size, engine::GameObject* parent = nullptr,
                            bool withImage = true) {
        engine::GameObject* o = make(name, parent ? parent : canvasObject);
        auto* rt = o->addComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        if (withImage) o->addComponent<engine::Image>();
        return o;
    }

    engine::UiFrame frame() const {
        return engine::UiFrame::collect(rt.findObjectsOfType<engine::Canvas>(), window);
    }

    // Window pixel of a layout point of this canvas.
    glm::vec2 at(float x, float y) const { return {x, window.y - y}; }

    static engine::WindowEvent mouse(glm::vec2 p, bool down) {
        engine::WindowEvent e;
        e.type = engine::WindowEvent::Type::MouseButton;
        e.key = engine::KeyCode::Mouse0;
        e.down = down;
        e.position = p;
        return e;
    }
    static engine::WindowEvent move(glm::vec2 p) {
        engine::WindowEvent e;
        e.type = engine::WindowEvent::Type::MouseMove;
        e.position = p;
        return e;
    }
    static engine::WindowEvent key(engine::KeyCode k, bool down = true, bool repeat = false) {
        engine::WindowEvent e;
        e.type = engine::WindowEvent::Type::Key;
        e.key = k;
        e.down = down;
        e.repeat = repeat;
        return e;
    }
    static engine::WindowEvent text(std::string t) {
        engine::WindowEvent e;
        e.type = engine::WindowEvent::Type::Text;
        e.text = std::move(t);
        return e;
    }

    glm::vec2 window{1920.0f, 1080.0f};
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace rendertest
