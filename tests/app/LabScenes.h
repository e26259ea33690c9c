/*
 * Builds in code the scenes that scenario scripts run against, and offers them by name as a map of
 * builder functions. The lab scene is a fixed set of objects whose names, values and order of
 * creation the scripts rely on. A script that names a type gets its first live instance, so moving
 * or adding an object can change what such a script reaches. The second scene is empty and serves
 * for leaving the first.
 */
#pragma once

#include <map>
#include <string>

#include "CodeContent.h"
#include "ScnProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace lab {

// "Lab": a canvas of controls in every state a press or check can meet, two probes
// wired to each other and to the canvas, and one object kept across scene loads.
inline void buildLab() {
    using engine::GameObject;
    GameObject* canvas = GameObject::create("Canvas");
    GameObject* label = GameObject::create("Label", canvas);
    // The tags belong to the value: text checks compare the stored string, markup included.
    label->addComponent<engine::Text>()->text = "<b>Hello</b>";
    label->addComponent<engine::RectTransform>()->anchoredPosition = {12.0f, -34.0f};

    GameObject* play = GameObject::create("Play", canvas);
    auto* playButton = play->addComponent<engine::Button>();
    GameObject::create("Caption", play)->addComponent<engine::Text>()->text = "Play";
    // Gives a press a visible effect. The listener keeps a plain pointer to the label, which must
    // therefore live as long as the button can be pressed.
    playButton->onClick.addListener([label] { label->getComponent<engine::Text>()->text = "Pressed"; });

    // From here to Inner, each button is unusable for a different reason: not interactable,
    // hidden, disabled, or locked by the group above it.
    GameObject::create("Locked", canvas)->addComponent<engine::Button>()->interactable = false;
    GameObject* hiddenButton = GameObject::create("HiddenButton", canvas);
    hiddenButton->addComponent<engine::Button>();
    hiddenButton->setActive(false);
    GameObject::create("Disabled", canvas)->addComponent<engine::Button>()->setEnabled(false);
    GameObject* group = GameObject::create("Group", canvas);
    group->addComponent<engine::CanvasGroup>()->interactable = false;
    GameObject::create("Inner", group)->addComponent<engine::Button>();

    // The first Image in the scene, hence the one that scripts get when they write Image or
    // @Image.
    GameObject::create("Bar", canvas)->addComponent<engine::Image>()->setFillAmount(0.25f);
    GameObject* name = GameObject::create("Name Field", canvas);
    // Makes the field drop anything but digits in a typed text such as "12ab3", leaving "123".
    name->addComponent<engine::InputField>()->contentType = engine::InputField::ContentType::IntegerNumber;
    GameObject* panel = GameObject::create("Panel", canvas);
    panel->setActive(false);
    GameObject::create("Inside", panel)->addComponent<engine::Text>()->text = "inside";
    // Pictures: a catalogued model, shapes, a plain box and, in a hidden corner, a coin;
    // beside them an image naming a sprite that nothing defines.
    GameObject* pictures = GameObject::create("Pictures", canvas);
    // The catalogue is filled while its object is inactive, so the models are in place by the time
    // it becomes active.
    pictures->setActive(false);
    pictures->addComponent<engine::SpriteCatalog>()->models = {{"Old Sofa", "Sofa", engine::Color(1.0f), 0.0f}};
    pictures->setActive(true);
    // Of these three only "Old Sofa" names a catalogued model, so a count of model pictures here
    // gives 1. The empty name stands for a plain box.
    for (const char* sprite : {"Old Sofa", "Rounded", ""}) {
        GameObject::create(std::string("Image ") + sprite, pictures)->addComponent<engine::Image>()->sprite = sprite;
    }
    GameObject* corner = GameObject::create("Corner", pictures);
    corner->setActive(false);
    corner->addComponent<engine::Image>()->sprite = "Coin";
    // Kept outside Pictures, so that a picture check passes on that branch and fails on the whole
    // canvas.
    GameObject::create("Broken", canvas)->addComponent<engine::Image>()->sprite = "Nothing Here";

    // Created before Probe2, which makes it the one that scripts reach as ScnProbe.
    GameObject* first = GameObject::create("Probe");
    auto* p1 = first->addComponent<ScnProbe>();
    auto* p2 = GameObject::create("Probe2")->addComponent<ScnProbe>();
    p2->label = "second";
    // The amounts add up to the 7 that scripts read as total. The first entry leads to the other
    // probe, the second is the empty reference.
    p1->slots = {ScnSlot{3, p2}, ScnSlot{4, nullptr}};
    p1->caption.reset(label->getComponent<engine::Text>());
    p1->panel.reset(panel);

    GameObject* keeper = GameObject::create("Keeper");
    GameObject::create("Badge", keeper)->addComponent<engine::Text>()->text = "kept";
    // Keeper has no parent, so it is kept by itself and stays readable after the Empty scene is
    // loaded.
    engine::dontDestroyOnLoad(keeper);
}

inline std::map<std::string, CodeContent::Builder> labScenes() {
    return {{"Lab", buildLab}, {"Empty", [] {}}};
}

}  // namespace lab
