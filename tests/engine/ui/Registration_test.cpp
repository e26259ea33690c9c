/*
 * Uses UI components purely through the registry: a type is found by name, created, and then read,
 * written or invoked through its field and operation descriptions. Values written to fields still
 * go through the component's own rules, such as clamping, but raise no change events. Invoking an
 * operation does raise them. One test wires a button's click list this way and then presses the
 * button to show that the bindings work.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "UiTestFixture.h"

using namespace engine;
using uitest::calls;

namespace {

using RegistrationTest = uitest::UiTest;

// Adds a component by its registered name, as the scene loader does.
Component* addByName(GameObject& o, const std::string& type) {
    // An unregistered name gives nullptr, so callers have to check the result before using it.
    const ComponentType* t = Registry::instance().find(type);
    return t ? o.addComponent(t->create()) : nullptr;
}

}  // namespace

TEST_F(RegistrationTest, SceneWrittenBindingsReachTheButtonsClick) {
    GameObject* target = GameObject::create("Target");
    target->addComponent<uitest::Probe>();
    GameObject* object = GameObject::create("Ok");
    Component* button = addByName(*object, "Button");
    ASSERT_NE(button, nullptr);

    const FieldInfo* onClick = Registry::instance().find("Button")->field("onClick");
    ASSERT_NE(onClick, nullptr);
    ASSERT_EQ(onClick->type->kind, TypeDesc::Kind::List);
    // From here on the list is an untyped pointer into this button, and only the matching type
    // description knows how to resize and index it.
    void* list = onClick->address(button);
    // Has to come before the writes below, since at(list, i) needs an existing entry for 0 and 1.
    onClick->type->resize(list, 2);
    const TypeDesc& entry = *onClick->type->element;
    // Each inner vector describes one binding. The second leaves out "arg", so that entry keeps
    // the empty argument it got from the resize, which suits an operation that takes none.
    const std::vector<std::pair<std::string, Value>> wiring[] = {
        {{"target", target}, {"method", std::string("UiTestProbe.SetCount")}, {"arg", int32_t{3}}},
        {{"target", target}, {"method", std::string("UiTestProbe.Ping")}},
    };
    for (size_t i = 0; i < 2; ++i) {
        for (const auto& [name, value] : wiring[i]) {
            ASSERT_NE(entry.field(name), nullptr) << name;
            EXPECT_TRUE(entry.field(name)->set(onClick->type->at(list, i), value)) << name;
        }
    }

    EXPECT_TRUE(dynamic_cast<Button*>(button)->press());
    EXPECT_EQ(calls(), (std::vector<std::string>{"count 3", "ping"}));
}

TEST_F(RegistrationTest, SceneFieldsKeepTheComponentsRulesAndRunNoHandlers) {
    struct Case {
        std::string type, field;
        Value written, readBack;
    };
    // Written numbers convert to the field's type before the rule applies: the integer -2 is
    // accepted by fillAmount and reads back as 0.0f. A new slider's range ends at 1, so 5.0f
    // becomes 1.0f. Enums are written as their index, and text keeps its tags unparsed.
    const std::vector<Case> cases = {
        {"Image", "fillAmount", 1.5f, 1.0f},
        {"Image", "fillAmount", -2, 0.0f},
        {"Slider", "value", 5.0f, 1.0f},
        {"Slider", "wholeNumbers", true, true},
        {"Toggle", "isOn", true, true},
        {"Canvas", "renderMode", 2, 2},
        {"Text", "text", std::string("<b>hi</b>"), std::string("<b>hi</b>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + "." + c.field);
        GameObject* o = GameObject::create(c.type);
        Component* comp = addByName(*o, c.type);
        ASSERT_NE(comp, nullptr);
        const FieldInfo* f = Registry::instance().find(c.type)->field(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->set(comp, c.written));
        EXPECT_EQ(f->get(comp), c.readBack);
    }
    EXPECT_EQ(Registry::instance().find("Canvas")->field("renderMode")->type->enumNames[2], "World");
}

TEST_F(RegistrationTest, QuietSceneValueDoesNotRunTheSlidersHandlers) {
    GameObject* o = GameObject::create("Slider");
    auto* slider = o->addComponent<Slider>();
    int heard = 0;
    slider->onValueChanged.addListener([&](float) { ++heard; });
    const ComponentType* type = Registry::instance().find("Slider");
    // Stores 0.5 silently. The SetValue operation further down changes the value to 0.75 and
    // accounts for the one event heard.
    type->field("value")->set(slider, 0.5f);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(heard, 0);
    ASSERT_NE(type->op("SetValue"), nullptr);
    type->op("SetValue")->invoke(static_cast<Component*>(slider), 0.75f);
    EXPECT_EQ(heard, 1);
}
