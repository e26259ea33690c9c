/*
 * Lets scripts read and drive one component by name: reflect() publishes the fields, two computed
 * values and the operations, and registerTypes() enters the type in the registry as "ScnProbe".
 * Operations write the same fields that scripts read back, some at once and some through invoke()
 * after a delay. update() counts frames and compares the count with two limits to ask the runtime
 * for a quit or a scene load. registerTypes() has to run before a script looks the type up.
 */
#pragma once

// A registered test component with one field of every kind the scenario runner walks, an
// operation of every argument kind, and behaviour on game time, frames and the wall clock
// that scripts can observe.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"

namespace lab {

// Declared ahead because ScnSlot refers to ScnProbe while ScnProbe holds a list of ScnSlot.
class ScnProbe;

struct ScnSlot {
    int32_t amount = 0;
    engine::Ref<ScnProbe> next;
    static void reflect(engine::RecordBuilder<ScnSlot>& r) { r.field("amount", &ScnSlot::amount).field("next", &ScnSlot::next); }
};

class ScnProbe : public engine::Component {
public:
    enum class Mode : int32_t { Idle, Busy, Done };

    int32_t count = 0;
    float level = 0.5f;
    bool armed = false;
    std::string label = "idle";
    Mode mode = Mode::Idle;
    std::vector<ScnSlot> slots;
    engine::Ref<engine::Text> caption;
    engine::ObjRef panel;
    glm::vec3 spot{1.0f, 2.0f, 3.0f};
    int32_t frames = 0;
    int32_t quitAfterFrames = 0;   // asks the app to quit on that frame
    int32_t loadAfterFrames = 0;   // asks for `nextScene` on that frame
    std::string nextScene;

    int32_t clockSeconds() const {
        return static_cast<int32_t>(engine::Runtime::current().clock().unixSeconds());
    }
    // Summed afresh on each read, so it follows edits of the slots: amounts 2 and 5 give 7, an
    // empty list gives 0.
    int32_t total() const {
        int32_t sum = 0;
        for (const ScnSlot& s : slots) sum += s.amount;
        return sum;
    }

    void Bump() { ++count; }
    void Add(int n) { count += n; }
    void SetLevel(float x) { level = x; }
    void Arm(bool on) { armed = on; }
    void Rename(const std::string& text) { label = text; }
    void Point(engine::GameObject* o) { panel.reset(o); }
    void Pause() { engine::Time::setTimeScale(0.0f); }
    // Nothing here catches the exception, so it reaches whoever runs the operation.
    void Boom() { throw std::runtime_error("boom"); }
    // The delayed call is given as text, so "ArmNow" must stay in step with the method and its
    // entry in reflect().
    void ArmLater() { invoke("ArmNow", 0.5f); }
    void ArmNow() { armed = true; }
    void SpawnLater() { invoke("Spawn", 0.3f); }
    void Spawn() { engine::GameObject::create("Spawned"); }

    void update() override {
        // Raised before the comparisons, so a count from 0 is already 1 at the first check and the
        // default limit of 0 is not met. With quitAfterFrames at 3, the third update asks to quit
        // and the fourth does not ask again.
        ++frames;
        if (frames == quitAfterFrames) engine::Runtime::current().requestQuit();
        if (frames == loadAfterFrames) engine::Runtime::current().scenes().requestLoad(nextScene);
    }
    void onApplicationQuit() override {
        // Adds one to the stored number at each quit; a runtime without a store records nothing.
        if (auto* s = engine::Runtime::current().store()) s->setInt("probe.quit", s->getInt("probe.quit") + 1);
    }

    static void reflect(engine::TypeBuilder<ScnProbe>& b);
};

}  // namespace lab

template <>
struct engine::EnumNames<lab::ScnProbe::Mode> {
    // Same order as the enumerators, which count from 0: Idle 0, Busy 1, Done 2.
    static std::vector<std::string> names() { return {"Idle", "Busy", "Done"}; }
};

namespace lab {

// After the enum's names, which its field description reads.
inline void ScnProbe::reflect(engine::TypeBuilder<ScnProbe>& b) {
    // Scripts use these text names, so renaming one breaks the scripts that mention it. The two
    // readOnly entries are const functions with no field behind them to write.
    b.field("count", &ScnProbe::count)
        .field("level", &ScnProbe::level)
        .field("armed", &ScnProbe::armed)
        .field("label", &ScnProbe::label)
        .field("mode", &ScnProbe::mode)
        .field("slots", &ScnProbe::slots)
        .field("caption", &ScnProbe::caption)
        .field("panel", &ScnProbe::panel)
        .field("spot", &ScnProbe::spot)
        .field("frames", &ScnProbe::frames)
        .field("quitAfterFrames", &ScnProbe::quitAfterFrames)
        .field("loadAfterFrames", &ScnProbe::loadAfterFrames)
        .field("nextScene", &ScnProbe::nextScene)
        .readOnly("clockSeconds", &ScnProbe::clockSeconds)
        .readOnly("total", &ScnProbe::total)
        .op("Bump", &ScnProbe::Bump)
        .op("Add", &ScnProbe::Add)
        .op("SetLevel", &ScnProbe::SetLevel)
        .op("Arm", &ScnProbe::Arm)
        .op("Rename", &ScnProbe::Rename)
        .op("Point", &ScnProbe::Point)
        .op("Pause", &ScnProbe::Pause)
        .op("Boom", &ScnProbe::Boom)
        .op("ArmLater", &ScnProbe::ArmLater)
        .op("ArmNow", &ScnProbe::ArmNow)
        .op("SpawnLater", &ScnProbe::SpawnLater)
        .op("Spawn", &ScnProbe::Spawn);
}

// The function is inline, so its flag is shared by the test files that include this header, and
// only the first call registers anything.
inline void registerTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineTypes();
    game::registerGameTypes();
    engine::Registry::instance().addComponent<ScnProbe>("ScnProbe");
}

}  // namespace lab
