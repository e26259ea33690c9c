/*
 * Supplies the types that the content tests load from JSON: an enum, plain records and components.
 * Each record's and component's reflect function maps names to members, and registerTypes enters
 * Crate and Lamp in the registry under the names that scene files give as "type". Crate also notes
 * in awake what its references held at that moment, which lets a test tell references wired before
 * awake from ones wired later.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/core/Value.h"

namespace contenttest {

enum class Grade : int32_t { Low, Mid, High };

}  // namespace contenttest

// Declared before any field of the enum is registered, which reads the names.
template <>
struct engine::EnumNames<contenttest::Grade> {
    // The position in this list is the enumerator's value, so the order must follow Grade: "High"
    // is third and stands for 2.
    static std::vector<std::string> names() { return {"Low", "Mid", "High"}; }
};

namespace contenttest {

struct Lot {
    int32_t reward = 0;
    std::string title;
    engine::ObjRef where;
    std::vector<int32_t> bids;

    static void reflect(engine::RecordBuilder<Lot>& r) {
        r.field("reward", &Lot::reward)
            .field("title", &Lot::title)
            .field("where", &Lot::where)
            .field("bids", &Lot::bids);
    }
};

// Both defaults are nonzero, so a test can see whether a record that sets only armor left hp at 1.
struct Stats {
    int32_t hp = 1;
    int32_t armor = 1;

    static void reflect(engine::RecordBuilder<Stats>& r) { r.field("hp", &Stats::hp).field("armor", &Stats::armor); }
};

// A component with a field of every kind content files can set, which remembers what its
// references held when awake ran.
class Crate : public engine::Component {
public:
    int32_t count = 0;
    float weight = 0.0f;
    bool sealed = false;
    std::string label;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    engine::Color tint{1.0f};
    Grade grade = Grade::Low;
    engine::ObjRef target;
    engine::Ref<Crate> partner;
    engine::Value extra;
    Stats stats;
    std::vector<Lot> lots;
    std::vector<engine::ObjRef> links;

    float price() const { return price_; }
    void setPrice(float p) { price_ = p; }
    // Computed from lots on each call and registered read-only, so there is no second count to
    // keep in step.
    int32_t lotCount() const { return static_cast<int32_t>(lots.size()); }

    // Plain copies made in awake. They do not follow later changes to target or partner.
    engine::GameObject* targetAtAwake = nullptr;
    Crate* partnerAtAwake = nullptr;
    bool awoken = false;
    void awake() override {
        awoken = true;
        targetAtAwake = target.get();
        partnerAtAwake = partner.get();
    }

    static void reflect(engine::TypeBuilder<Crate>& b) {
        b.field("count", &Crate::count)
            .field("weight", &Crate::weight)
            .field("sealed", &Crate::sealed)
            .field("label", &Crate::label)
            .field("size", &Crate::size)
            .field("offset", &Crate::offset)
            .field("tint", &Crate::tint)
            .field("grade", &Crate::grade)
            .field("target", &Crate::target)
            .field("partner", &Crate::partner)
            .field("extra", &Crate::extra)
            .field("stats", &Crate::stats)
            .field("lots", &Crate::lots)
            .field("links", &Crate::links)
            .property("price", &Crate::price, &Crate::setPrice)
            .readOnly("lotCount", &Crate::lotCount);
    }

private:
    // Reachable by name only through the "price" property, so a value set from content goes
    // through setPrice.
    float price_ = 0.0f;
};

class Lamp : public engine::Component {
public:
    float intensity = 1.0f;
    engine::ObjRef switchObj;

    static void reflect(engine::TypeBuilder<Lamp>& b) {
        b.field("intensity", &Lamp::intensity).field("switchObj", &Lamp::switchObj);
    }
};

// Not registered: the cloner has no way to copy it.
class Unlisted : public engine::Component {};

// May be called repeatedly: a function-local static is initialized once per process, so the
// registry receives each name from here a single time.
inline void registerTypes() {
    static const bool done = [] {
        engine::Registry::instance().addComponent<Crate>("TestCrate");
        engine::Registry::instance().addComponent<Lamp>("TestLamp");
        return true;
    }();
    (void)done;
}

}  // namespace contenttest
