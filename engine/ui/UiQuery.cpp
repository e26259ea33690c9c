/*
 * Finds UI components for other code, returning null when there is none. Control lookups stay on
 * the object itself, while labels and pictures are also searched for below it.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

Text* labelOf(const GameObject& o) { return o.getComponentInChildren<Text>(true); }
Image* imageOf(const GameObject& o) { return o.getComponentInChildren<Image>(true); }
Button* buttonOf(const GameObject& o) { return o.getComponent<Button>(); }
Slider* sliderOf(const GameObject& o) { return o.getComponent<Slider>(); }
Toggle* toggleOf(const GameObject& o) { return o.getComponent<Toggle>(); }
InputField* inputFieldOf(const GameObject& o) { return o.getComponent<InputField>(); }

Canvas* canvasOf(const GameObject& o) {
    // The walk goes on to the root and each canvas found replaces the last, so of nested canvases
    // the highest wins.
    Canvas* outer = nullptr;
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (Canvas* c = p->getComponent<Canvas>()) outer = c;
    }
    return outer;
}

}  // namespace engine
