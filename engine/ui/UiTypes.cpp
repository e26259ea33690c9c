/*
 * Makes the UI components known to the shared Registry under string names, and attaches to each
 * control the events it raises. A control's type has to be registered first, because addEventField
 * works on the ComponentType that addComponent returns.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CaptionView.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalPanels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchOnly.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void registerUiTypes() {
    // The flag lives for the whole run and is set before any registration, so a repeated call
    // returns without adding a type twice.
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::instance();
    r.addComponent<RectTransform>("RectTransform");
    r.addComponent<Canvas>("Canvas");
    r.addComponent<CanvasGroup>("CanvasGroup");
    r.addComponent<Text>("Text");
    r.addComponent<Image>("Image");
    r.addComponent<SpriteCatalog>("SpriteCatalog");
    r.addComponent<CaptionView>("CaptionView");
    r.addComponent<Chart>("Chart");
    r.addComponent<TouchOnly>("TouchOnly");
    r.addComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.addComponent<ModalPanels>("ModalPanels");
    // The reference is kept because three events go onto the same type.
    ComponentType& button = r.addComponent<Button>("Button");
    addEventField(button, "onClick", &Button::onClick);
    addEventField(button, "onPointerDown", &Button::onPointerDown);
    addEventField(button, "onPointerUp", &Button::onPointerUp);
    // Slider and Toggle can share an event name because each field is added to its own type.
    addEventField(r.addComponent<Slider>("Slider"), "onValueChanged", &Slider::onValueChanged);
    addEventField(r.addComponent<Toggle>("Toggle"), "onValueChanged", &Toggle::onValueChanged);
    ComponentType& input = r.addComponent<InputField>("InputField");
    addEventField(input, "onValueChanged", &InputField::onValueChanged);
    addEventField(input, "onEndEdit", &InputField::onEndEdit);
}

}  // namespace engine
