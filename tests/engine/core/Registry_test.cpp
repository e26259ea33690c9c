/*
 * Works on a component through the descriptions its reflect function registers, then looks at the
 * C++ members to see what really changed. A test asks the type for a field or operation by name,
 * passes a Value in, and checks both the returned flag and the effect; a refused value must leave
 * the member as it was. Lists and records go one level deeper, through a raw address and the
 * description of what they hold. The registry is one shared instance that outlives a single test.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

using namespace engine;

namespace regtest {

// Values of this type are read back as int32_t, and the numbers 0 to 2 double as positions in the
// name list, so the order here and in EnumNames must agree.
enum class Mood : int32_t { Calm, Angry, Sleepy };

struct Reward {
    int32_t cash = 0;
    float xp = 0.0f;
    static void reflect(RecordBuilder<Reward>& r) { r.field("cash", &Reward::cash).field("xp", &Reward::xp); }
};

// One field of every kind the registry knows, and one operation per argument kind.
class Gadget : public Component {
public:
    int32_t count = 0;
    float speed = 0.0f;
    bool on = false;
    std::string label;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    Color tint{0.0f};
    Mood mood = Mood::Calm;
    ObjRef target;
    Ref<Gadget> peer;
    std::vector<int32_t> steps;
    Reward reward;
    std::vector<Reward> levels;
    Value anything;
    // Written by the operations below with the argument as it reached them, so a test can see
    // which one ran and what the conversion made of its input.
    std::string lastOp;

    float volume() const { return volume_; }
    // The clamp tells a write through the setter from a direct one: 3.0 reads back as 1.0.
    void setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }
    int32_t serial() const { return 7; }

    void reset() { lastOp = "reset"; }
    void add(int n) { lastOp = "add " + std::to_string(n); }
    void scale(float f) { lastOp = "scale " + std::to_string(f); }
    void toggle(bool b) { lastOp = b ? "toggle on" : "toggle off"; }
    void rename(const std::string& s) { lastOp = "rename " + s; }
    // An empty Value arrives as a null pointer, so the name is read only when there is an object.
    void aim(GameObject* o) { lastOp = "aim " + (o ? o->name() : std::string("nothing")); }

    // The strings are the names used for lookup; they need not match the C++ names, as Reset and
    // reset show. volume_ is private and reached through its getter and setter, while serial has
    // no setter, so writes to it are refused.
    static void reflect(TypeBuilder<Gadget>& b) {
        b.field("count", &Gadget::count)
            .field("speed", &Gadget::speed)
            .field("on", &Gadget::on)
            .field("label", &Gadget::label)
            .field("size", &Gadget::size)
            .field("offset", &Gadget::offset)
            .field("tint", &Gadget::tint)
            .field("mood", &Gadget::mood)
            .field("target", &Gadget::target)
            .field("peer", &Gadget::peer)
            .field("steps", &Gadget::steps)
            .field("reward", &Gadget::reward)
            .field("levels", &Gadget::levels)
            .field("anything", &Gadget::anything)
            .property("volume", &Gadget::volume, &Gadget::setVolume)
            .readOnly("serial", &Gadget::serial)
            .op("Reset", &Gadget::reset)
            .op("Add", &Gadget::add)
            .op("Scale", &Gadget::scale)
            .op("Toggle", &Gadget::toggle)
            .op("Rename", &Gadget::rename)
            .op("Aim", &Gadget::aim);
    }

private:
    float volume_ = 0.5f;
};

class SpecialGadget : public Gadget {};
class GadgetVariant : public Gadget {};          // never registered
class SpecialVariant : public SpecialGadget {};  // never registered

}  // namespace regtest

template <>
struct engine::EnumNames<regtest::Mood> {
    // A name's position is its value: writing "Angry" stores 1. With three names, 3 and -1 are
    // both out of range.
    static std::vector<std::string> names() { return {"Calm", "Angry", "Sleepy"}; }
};

using regtest::Gadget;
using regtest::Mood;

namespace {

class RegistryTest : public coretest::CoreFixture {
protected:
    const ComponentType* type = nullptr;
    Gadget* gadget = nullptr;
    Gadget* other = nullptr;
    GameObject* bare = nullptr;
    coretest::Probe* probe = nullptr;

    void SetUp() override {
        // The registry survives from test to test and throws when this name is registered again,
        // so a plain registration here would fail from the second test on.
        coretest::registerOnce<Gadget>("TestGadget");
        type = Registry::instance().find("TestGadget");
        ASSERT_NE(type, nullptr);
        gadget = make("G")->addComponent<Gadget>();
        other = make("Other")->addComponent<Gadget>();
        bare = make("Bare");
        // Qualified because the member of the same name hides the fixture's function.
        probe = CoreFixture::probe(bare, "p");
    }
    // Pass only names that reflect registers: ASSERT macros need a void function, so the check
    // here reports an unknown name but does not end the test.
    const FieldInfo& field(const std::string& name) {
        const FieldInfo* f = type->field(name);
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }
};

}  // namespace

TEST_F(RegistryTest, FieldsOfEveryKindAreWrittenAndReadThroughTheirInfo) {
    struct Case {
        const char* field;
        Value write;
        Value read;
    };
    // The read value differs from the written one where a conversion takes place: 3.0f becomes 3
    // in an int field, a component given to an object field becomes its object, and an object
    // given to peer becomes the Gadget on it. An empty Value clears a reference, which then reads
    // as a null pointer of the field's own kind.
    const Case cases[] = {
        {"count", int32_t{5}, int32_t{5}},
        {"count", 3.0f, int32_t{3}},
        {"speed", 2.5f, 2.5f},
        {"speed", int32_t{3}, 3.0f},
        {"on", true, true},
        {"label", std::string("crate"), std::string("crate")},
        {"size", glm::vec2(1, 2), glm::vec2(1, 2)},
        {"offset", glm::vec3(1, 2, 3), glm::vec3(1, 2, 3)},
        {"tint", glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f)},
        {"mood", int32_t{2}, int32_t{2}},
        {"mood", std::string("Angry"), int32_t{1}},
        {"target", bare, bare},
        {"target", static_cast<Component*>(probe), bare},
        {"target", Value{}, static_cast<GameObject*>(nullptr)},
        {"peer", static_cast<Component*>(other), static_cast<Component*>(other)},
        {"peer", other->gameObject(), static_cast<Component*>(other)},
        {"peer", Value{}, static_cast<Component*>(nullptr)},
        {"anything", std::string("any"), std::string("any")},
        {"volume", 0.25f, 0.25f},
        {"volume", 3.0f, 1.0f},  // through the setter, which clamps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " <- " << valueToString(c.write));
        const FieldInfo& f = field(c.field);
        EXPECT_TRUE(f.set(gadget, c.write));
        EXPECT_EQ(f.get(gadget), c.read) << valueToString(f.get(gadget));
    }
    // The rows ran in order on one gadget, so the last write to a member is what remains: "Angry"
    // for mood, the empty Value for target.
    EXPECT_EQ(gadget->mood, Mood::Angry);
    EXPECT_EQ(gadget->target.get(), nullptr);
}

TEST_F(RegistryTest, ValuesThatDoNotFitAreRefusedAndLeaveTheField) {
    // None of these is the member's default, so a refused write that reset its field would show.
    gadget->count = 9;
    gadget->speed = 9.0f;
    gadget->label = "kept";
    gadget->offset = glm::vec3(9.0f);
    gadget->mood = Mood::Sleepy;
    gadget->target.reset(bare);
    gadget->peer.reset(other);
    struct Case {
        const char* field;
        Value write;
    };
    // Loss is refused as well as a wrong kind: 2.5 has a fraction, 3.0e10 is above the int32_t
    // maximum of 2147483647, and 3 is one past the last Mood. Text is neither parsed into a number
    // nor looked up as an object's name.
    const Case cases[] = {
        {"count", std::string("5")},
        {"count", 2.5f},
        {"count", 3.0e10f},
        {"count", glm::vec2(1, 2)},
        {"speed", std::string("fast")},
        {"speed", bare},
        {"label", int32_t{5}},
        {"offset", glm::vec2(1, 2)},
        {"mood", int32_t{3}},
        {"mood", int32_t{-1}},
        {"mood", std::string("Happy")},
        {"target", std::string("Bare")},
        {"peer", bare},                                // no Gadget on it
        {"peer", static_cast<Component*>(probe)},  // nor next to this one
        {"serial", int32_t{8}},                        // read-only
        {"volume", std::string("loud")},
    };
    const Value before[] = {int32_t{9}, 9.0f, std::string("kept"), glm::vec3(9.0f)};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " <- " << valueToString(c.write));
        EXPECT_FALSE(field(c.field).set(gadget, c.write));
    }
    EXPECT_EQ(field("count").get(gadget), before[0]);
    EXPECT_EQ(field("speed").get(gadget), before[1]);
    EXPECT_EQ(field("label").get(gadget), before[2]);
    EXPECT_EQ(field("offset").get(gadget), before[3]);
    EXPECT_EQ(gadget->mood, Mood::Sleepy);
    EXPECT_EQ(gadget->target.get(), bare);
    EXPECT_EQ(gadget->peer.get(), other);
    EXPECT_EQ(field("serial").get(gadget), Value{int32_t{7}});
}

TEST_F(RegistryTest, ListsAndRecordsAreWalkedThroughTheirDescriptions) {
    const TypeDesc& steps = *field("steps").type;
    ASSERT_EQ(steps.kind, TypeDesc::Kind::List);
    // An untyped pointer to the vector inside the gadget. Fetch elements with at() after the
    // resize, because growing a vector can move its storage.
    void* list = field("steps").address(gadget);
    steps.resize(list, 3);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(steps.element->write(steps.at(list, i), int32_t(10 * i)));
    EXPECT_EQ(gadget->steps, (std::vector<int32_t>{0, 10, 20}));
    EXPECT_EQ(steps.size(list), 3u);

    const FieldInfo& reward = field("reward");
    ASSERT_EQ(reward.type->kind, TypeDesc::Kind::Record);
    const FieldInfo* cash = reward.type->field("cash");
    ASSERT_NE(cash, nullptr);
    // A record's field takes the address of the record, not of the gadget that holds it.
    EXPECT_TRUE(cash->set(reward.address(gadget), int32_t{250}));
    EXPECT_EQ(gadget->reward.cash, 250);

    const TypeDesc& levels = *field("levels").type;
    void* levelList = field("levels").address(gadget);
    levels.resize(levelList, 2);
    // Writing only the second element shows that at() steps by whole records: the first keeps its
    // 0.
    EXPECT_TRUE(levels.element->field("xp")->set(levels.at(levelList, 1), 1.5f));
    EXPECT_EQ(gadget->levels[1].xp, 1.5f);
    EXPECT_EQ(gadget->levels[0].xp, 0.0f);
}

TEST_F(RegistryTest, EnumFieldsListTheirNames) {
    const TypeDesc& mood = *field("mood").type;
    EXPECT_EQ(mood.kind, TypeDesc::Kind::Enum);
    EXPECT_EQ(mood.enumNames, (std::vector<std::string>{"Calm", "Angry", "Sleepy"}));
}

TEST_F(RegistryTest, ReferenceFieldsReadEmptyOnceTheirTargetIsDestroyed) {
    ASSERT_TRUE(field("target").set(gadget, other->gameObject()));
    ASSERT_TRUE(field("peer").set(gadget, static_cast<Component*>(other)));
    rt.destroy(other->gameObject());
    EXPECT_EQ(field("peer").get(gadget), Value{static_cast<Component*>(other)}) << "still there this frame";
    frames(1);
    EXPECT_EQ(field("target").get(gadget), Value{static_cast<GameObject*>(nullptr)});
    EXPECT_EQ(field("peer").get(gadget), Value{static_cast<Component*>(nullptr)});
}

TEST_F(RegistryTest, OperationsConvertTheirArgumentOrRefuseIt) {
    struct Case {
        const char* op;
        Value arg;
        bool ok;
        std::string effect;
    };
    // Whole floats fit an int (2.0 gives 2) but 2.5 does not; a bool accepts the int 1 yet refuses
    // the float 1.0; Reset takes no argument and ignores the 5 it is given. std::to_string prints
    // six decimals, hence 1.500000.
    const Case cases[] = {
        {"Reset", Value{}, true, "reset"},
        {"Reset", int32_t{5}, true, "reset"},
        {"Add", int32_t{5}, true, "add 5"},
        {"Add", 2.0f, true, "add 2"},
        {"Add", true, true, "add 1"},
        {"Add", 2.5f, false, ""},
        {"Add", std::string("5"), false, ""},
        {"Scale", 1.5f, true, "scale 1.500000"},
        {"Scale", int32_t{2}, true, "scale 2.000000"},
        {"Scale", std::string("big"), false, ""},
        {"Toggle", false, true, "toggle off"},
        {"Toggle", int32_t{1}, true, "toggle on"},
        {"Toggle", 1.0f, false, ""},
        {"Rename", std::string("crate"), true, "rename crate"},
        {"Rename", int32_t{3}, false, ""},
        {"Aim", bare, true, "aim Bare"},
        {"Aim", static_cast<Component*>(probe), true, "aim Bare"},
        {"Aim", Value{}, true, "aim nothing"},
        {"Aim", std::string("Bare"), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << "(" << valueToString(c.arg) << ")");
        const OpInfo* op = type->op(c.op);
        ASSERT_NE(op, nullptr);
        // Cleared so that a refused call has to leave an empty string, not the text of the row
        // before.
        gadget->lastOp.clear();
        EXPECT_EQ(op->invoke(gadget, c.arg), c.ok);
        EXPECT_EQ(gadget->lastOp, c.effect);
    }
    EXPECT_EQ(type->op("Missing"), nullptr);
}

TEST_F(RegistryTest, TypesAreFoundByNameByCppTypeAndFromALiveComponent) {
    EXPECT_EQ(Registry::instance().findByCpp(typeid(Gadget)), type);
    EXPECT_EQ(Registry::instance().typeOf(*gadget), type);
    EXPECT_EQ(gadget->typeName(), "TestGadget");
    EXPECT_EQ(Registry::instance().find("NoSuchType"), nullptr);
    EXPECT_THROW(Registry::instance().addComponent<Gadget>("TestGadget"), std::logic_error);

    ASSERT_TRUE(type->isComponent());
    Component* made = bare->addComponent(type->create());
    EXPECT_TRUE(type->isInstance(made));
    EXPECT_FALSE(type->isInstance(probe));
}

TEST_F(RegistryTest, UnregisteredSubclassIsSeenAsItsMostDerivedRegisteredType) {
    coretest::registerOnce<regtest::SpecialGadget>("TestSpecialGadget");
    const ComponentType* special = Registry::instance().find("TestSpecialGadget");
    auto* variant = make("V")->addComponent<regtest::GadgetVariant>();
    auto* specialVariant = make("SV")->addComponent<regtest::SpecialVariant>();
    // The registry knows neither variant, so the answer comes from their bases. SpecialVariant has
    // two registered ones, Gadget and SpecialGadget, and must yield the closer.
    EXPECT_EQ(Registry::instance().typeOf(*variant), type);
    EXPECT_EQ(Registry::instance().typeOf(*specialVariant), special);
    EXPECT_EQ(Registry::instance().typeOf(*probe)->name, "TestProbe");
    // A plain Component has no registered base to fall back on, so the result is null and callers
    // have to expect that.
    EXPECT_EQ(Registry::instance().typeOf(*bare->addComponent<Component>()), nullptr);

    variant->invoke("Reset", 0.0f);  // found through the registered base
    // The invocation does not run inside invoke(), even with a delay of 0; it needs a frame.
    frames(1);
    EXPECT_EQ(variant->lastOp, "reset");
    EXPECT_EQ(variant->typeName(), "TestGadget");
}
