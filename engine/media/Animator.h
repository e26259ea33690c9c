#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/media/AnimatorController.h"

namespace engine {

// The animation controller of a figure, door or marker: named parameters that game code
// sets, a controller whose states those parameters choose, layer weights and inverse
// kinematics goals. It animates nothing itself; procedural motion (DoorMotion) and the
// renderer read its parameters and its current state.
//
// Parameters are created from the controller when the animator wakes; setting one the
// controller does not declare creates it, so a figure without a controller still keeps
// its flags. Setting a parameter with a value of another type is refused with a warning.
// A trigger stays set until a state that tests it is entered, which resets it: one
// trigger starts one throw.
//
// The state is chosen once per frame in lateUpdate, after the frame's update and
// routines, so flags set anywhere in the frame show in that same frame. Choosing runs on
// game time (a paused game freezes one-shot states) unless useUnscaledTime is set.
class Animator : public Component {
public:
    enum class IkGoal : int32_t { LeftFoot, RightFoot, LeftHand, RightHand };
    struct IkTarget {
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    float speed = 1.0f;
    bool useUnscaledTime = false;

    // Raised after each choice of state while the animator is enabled; the IK pass of
    // a rider sets its hand and foot goals here.
    Event<Animator&> onAnimatorIk;

    const AnimatorController& controller() const { return controller_; }
    // Swaps the controller at run time. Parameters the new controller declares keep
    // their current value when one of the same name and type exists, and start at
    // their default otherwise; parameters it does not declare are kept. Pending
    // triggers are cleared, the state is chosen afresh from the new states, and layer
    // weights and IK goals are kept.
    void setController(const AnimatorController& controller);

    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int32_t value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    // Reads give false / 0 for a parameter that does not exist or has another type
    // (getBool also reads a trigger).
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int32_t getInteger(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Layer 0 is the base layer and always weighs 1; other layers start at 0.
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    void setIkPositionWeight(IkGoal goal, float weight);
    void setIkRotationWeight(IkGoal goal, float weight);
    void setIkPosition(IkGoal goal, const glm::vec3& position);
    void setIkRotation(IkGoal goal, const glm::quat& rotation);
    const IkTarget& ik(IkGoal goal) const { return ik_[static_cast<size_t>(goal)]; }

    // Jumps to a state. A one-shot plays out its length; a looping state is held until
    // a parameter next changes. False (nothing changes) for an unknown state.
    bool play(std::string_view stateName);
    const std::string& currentStateName() const { return current_; }
    // Seconds spent in the current state, scaled by `speed`.
    float stateTime() const { return stateTime_; }

    void awake() override;
    void lateUpdate() override;

    static void reflect(TypeBuilder<Animator>& b);

private:
    struct Param {
        AnimatorController::ParamType type;
        double value;
    };
    using ParamType = AnimatorController::ParamType;

    // Sets or creates a parameter; refuses a value of another type.
    void write(std::string_view name, ParamType type, double value);
    const Param* lookup(std::string_view name) const;
    bool holds(const AnimatorController::State& state) const;
    bool testsTrigger(const AnimatorController::State& state) const;
    void enter(const AnimatorController::State& state);
    void choose();
    void declareParameters();
    void opPlay(const std::string& state) { play(state); }
    void opSetTrigger(const std::string& name) { setTrigger(name); }
    void opResetTrigger(const std::string& name) { resetTrigger(name); }

    AnimatorController controller_;
    std::map<std::string, Param, std::less<>> params_;
    std::vector<float> layerWeights_{1.0f};
    std::array<IkTarget, 4> ik_{};
    std::string current_;
    float stateTime_ = 0.0f;
    bool forced_ = false;  // play() holds a looping state until a parameter changes
    std::set<std::string, std::less<>> warned_;
};

template <>
struct EnumNames<Animator::IkGoal> {
    static std::vector<std::string> names() { return {"LeftFoot", "RightFoot", "LeftHand", "RightHand"}; }
};

}  // namespace engine
