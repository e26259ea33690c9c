/*
 * Describes an animator controller and its parts to the reflection builder, and looks up states by
 * name. Both lookups scan the list in order and return pointers into `states`, which stay good
 * only until that vector changes or the controller goes away.
 */
#include "engine/media/AnimatorController.h"

namespace engine {

void AnimatorController::Parameter::reflect(RecordBuilder<Parameter>& r) {
    r.field("name", &Parameter::name).field("type", &Parameter::type).field("defaultValue", &Parameter::defaultValue);
}

void AnimatorController::Condition::reflect(RecordBuilder<Condition>& r) {
    r.field("parameter", &Condition::parameter).field("test", &Condition::test).field("threshold", &Condition::threshold);
}

void AnimatorController::State::reflect(RecordBuilder<State>& r) {
    r.field("name", &State::name).field("conditions", &State::conditions).field("length", &State::length);
}

void AnimatorController::reflect(RecordBuilder<AnimatorController>& r) {
    r.field("name", &AnimatorController::name)
        .field("parameters", &AnimatorController::parameters)
        .field("states", &AnimatorController::states)
        .field("defaultState", &AnimatorController::defaultState);
}

const AnimatorController::State* AnimatorController::findState(std::string_view stateName) const {
    for (const State& s : states) {
        if (s.name == stateName) return &s;
    }
    return nullptr;
}

const AnimatorController::State* AnimatorController::fallbackState() const {
    // An unset default must not match a state whose own name is empty, hence the second check. A
    // default that names no state falls through as well: with states Idle and Walk and default
    // Run, Idle is returned.
    if (const State* s = findState(defaultState); s && !defaultState.empty()) return s;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
