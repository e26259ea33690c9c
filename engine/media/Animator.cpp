/*
 * Stores named parameters and picks the current state of a controller from them. The typed setters
 * go through write, and once a frame lateUpdate advances the state's time, lets choose pick a
 * state, and then raises the IK event. choose takes the first state whose conditions hold, unless
 * a one-shot is still playing or play() is holding a looping state. Entering a state consumes the
 * triggers it names, which is what makes one trigger start one action. Layer weights and IK goals
 * are only stored here and do not affect the choice.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kMaxLayers = 32;

// NaN and infinity become 0, as std::clamp would let a NaN through.
float clampWeight(float w) { return std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) : 0.0f; }

const char* paramTypeName(AnimatorController::ParamType t) {
    switch (t) {
        case AnimatorController::ParamType::Bool: return "bool";
        case AnimatorController::ParamType::Float: return "float";
        case AnimatorController::ParamType::Int: return "int";
        case AnimatorController::ParamType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// Parameters come first because choosing a state reads them.
void Animator::awake() {
    declareParameters();
    choose();
}

void Animator::declareParameters() {
    for (const auto& p : controller_.parameters) {
        // Existing entries are left alone, so a value set before waking is kept and the first of
        // two declarations with the same name wins.
        if (p.name.empty() || params_.count(p.name)) continue;
        // Bools and triggers are stored as exactly 0 or 1, so a default of 0.5 becomes 1. A double
        // holds every int32_t and float exactly, so one field serves all types.
        const double v = (p.type == ParamType::Bool || p.type == ParamType::Trigger) ? (p.defaultValue != 0.0f ? 1.0 : 0.0)
                                                                                     : static_cast<double>(p.defaultValue);
        params_.emplace(p.name, Param{p.type, v});
    }
}

void Animator::setController(const AnimatorController& controller) {
    controller_ = controller;
    for (auto& [name, p] : params_) {
        if (p.type == ParamType::Trigger) p.value = 0.0;
    }
    for (const auto& decl : controller_.parameters) {
        auto it = params_.find(decl.name);
        // Dropping the entry lets declareParameters recreate it with the new type. A Float at 2.5
        // that the new controller declares as an Int with default 1 ends up as an Int at 1.
        if (it != params_.end() && it->second.type != decl.type) params_.erase(it);
    }
    declareParameters();
    // Without this, a state of the same name in the new controller would count as already playing,
    // and its length could block the choice below.
    current_.clear();
    stateTime_ = 0.0f;
    forced_ = false;
    choose();
}

void Animator::write(std::string_view name, ParamType type, double value) {
    if (name.empty()) return;
    auto it = params_.find(name);
    if (it == params_.end()) {
        params_.emplace(std::string(name), Param{type, value});
    } else if (it->second.type != type) {
        if (warned_.insert(std::string(name)).second) {
            log::warn("animator on {}: parameter '{}' is a {}, not a {}; ignored", gameObject() ? gameObject()->name() : "",
                      name, paramTypeName(it->second.type), paramTypeName(type));
        }
        // Returns before forced_ is cleared, so a refused value does not release a state held by
        // play(). An accepted write does release it, even when the value is unchanged.
        return;
    } else {
        it->second.value = value;
    }
    forced_ = false;
}

void Animator::setBool(std::string_view name, bool value) { write(name, ParamType::Bool, value ? 1.0 : 0.0); }
void Animator::setFloat(std::string_view name, float value) { write(name, ParamType::Float, value); }
void Animator::setInteger(std::string_view name, int32_t value) { write(name, ParamType::Int, value); }
void Animator::setTrigger(std::string_view name) { write(name, ParamType::Trigger, 1.0); }
void Animator::resetTrigger(std::string_view name) { write(name, ParamType::Trigger, 0.0); }

const Animator::Param* Animator::lookup(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

// The getters check the type themselves and do not warn; a mismatch looks the same as a missing
// parameter, and hasParameter tells the two apart.
bool Animator::getBool(std::string_view name) const {
    const Param* p = lookup(name);
    return p && (p->type == ParamType::Bool || p->type == ParamType::Trigger) && p->value != 0.0;
}

float Animator::getFloat(std::string_view name) const {
    const Param* p = lookup(name);
    return p && p->type == ParamType::Float ? static_cast<float>(p->value) : 0.0f;
}

int32_t Animator::getInteger(std::string_view name) const {
    const Param* p = lookup(name);
    return p && p->type == ParamType::Int ? static_cast<int32_t>(p->value) : 0;
}

bool Animator::isTriggerSet(std::string_view name) const {
    const Param* p = lookup(name);
    return p && p->type == ParamType::Trigger && p->value != 0.0;
}

bool Animator::hasParameter(std::string_view name) const { return lookup(name) != nullptr; }

// A layer that was never given a weight may lie beyond the vector's end and reads as 0, just like
// one filled in by a resize.
float Animator::layerWeight(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layerWeights_.size()) return 0.0f;
    return layerWeights_[static_cast<size_t>(layer)];
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= kMaxLayers) {
        log::warn("animator: no layer {}", layer);
        return;
    }
    if (layer == 0) return;  // the base layer is always fully applied
    // Setting layer 3 first grows the vector to four entries, with layers 1 and 2 at 0. The limit
    // above bounds this growth.
    if (static_cast<size_t>(layer) >= layerWeights_.size()) layerWeights_.resize(static_cast<size_t>(layer) + 1, 0.0f);
    layerWeights_[static_cast<size_t>(layer)] = clampWeight(weight);
}

// The IK setters index a four-element array by goal without a range check, so goal must be one of
// the declared enumerators.
void Animator::setIkPositionWeight(IkGoal goal, float weight) {
    ik_[static_cast<size_t>(goal)].positionWeight = clampWeight(weight);
}
void Animator::setIkRotationWeight(IkGoal goal, float weight) {
    ik_[static_cast<size_t>(goal)].rotationWeight = clampWeight(weight);
}
void Animator::setIkPosition(IkGoal goal, const glm::vec3& position) { ik_[static_cast<size_t>(goal)].position = position; }
void Animator::setIkRotation(IkGoal goal, const glm::quat& rotation) {
    // Normalized on the way in, so readers of ik() need not do it.
    ik_[static_cast<size_t>(goal)].rotation = glm::normalize(rotation);
}

bool Animator::play(std::string_view stateName) {
    const AnimatorController::State* s = controller_.findState(stateName);
    if (!s) {
        log::warn("animator on {}: no state '{}'", gameObject() ? gameObject()->name() : "", stateName);
        return false;
    }
    enter(*s);
    // Must follow enter, which clears the flag. A state with a length needs no hold, since choose
    // already lets it play out.
    forced_ = s->length <= 0.0f;
    return true;
}

// All conditions must hold, so a state without any matches every time and hides the states listed
// after it. A missing parameter counts as 0, which passes IfNot, or Less with a threshold of 1.
bool Animator::holds(const AnimatorController::State& state) const {
    using Test = AnimatorController::Test;
    for (const auto& c : state.conditions) {
        const Param* p = lookup(c.parameter);
        const double v = p ? p->value : 0.0;
        const double th = c.threshold;
        bool ok = false;
        switch (c.test) {
            case Test::If: ok = v != 0.0; break;
            case Test::IfNot: ok = v == 0.0; break;
            case Test::Greater: ok = v > th; break;
            case Test::Less: ok = v < th; break;
            case Test::Equals: ok = v == th; break;
            case Test::NotEqual: ok = v != th; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells choose whether a state that is already current should start again.
bool Animator::testsTrigger(const AnimatorController::State& state) const {
    for (const auto& c : state.conditions) {
        const Param* p = lookup(c.parameter);
        if (p && p->type == ParamType::Trigger && c.test == AnimatorController::Test::If) return true;
    }
    return false;
}

// Resets every trigger named in the conditions, whatever the test on it. Triggers the state does
// not name stay pending for another state.
void Animator::enter(const AnimatorController::State& state) {
    for (const auto& c : state.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == ParamType::Trigger) it->second.value = 0.0;
    }
    current_ = state.name;
    stateTime_ = 0.0f;
    forced_ = false;
}

void Animator::choose() {
    const AnimatorController::State* cur = current_.empty() ? nullptr : controller_.findState(current_);
    // A one-shot of length 1.2 blocks the choice at 0.5 s and allows it at 1.2 s. Triggers set
    // meanwhile stay set and are looked at then.
    if (cur && cur->length > 0.0f && stateTime_ < cur->length) return;
    if (cur && forced_) return;
    const AnimatorController::State* next = nullptr;
    // The order of states in the controller is their priority.
    for (const auto& s : controller_.states) {
        if (holds(s)) {
            next = &s;
            break;
        }
    }
    if (!next) next = controller_.fallbackState();
    if (!next) {
        current_.clear();
        return;
    }
    // Staying in the same state lets its time run on. The exception is a state started by a
    // trigger: a newly set one enters it again from time 0, so a second throw plays in full.
    if (next->name != current_ || testsTrigger(*next)) enter(*next);
}

void Animator::lateUpdate() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Time is added before choosing, so a state entered now shows 0 this frame. Time past the end
    // of a one-shot is dropped, not carried into the next state.
    stateTime_ += dt * speed;
    choose();
    // Raised last so that handlers see the state just chosen.
    onAnimatorIk.raise(*this);
}

void Animator::reflect(TypeBuilder<Animator>& b) {
    b.field("controller", &Animator::controller_)
        .field("speed", &Animator::speed)
        .field("useUnscaledTime", &Animator::useUnscaledTime)
        .readOnly("state", &Animator::currentStateName)
        .op("Play", &Animator::opPlay)
        .op("SetTrigger", &Animator::opSetTrigger)
        .op("ResetTrigger", &Animator::opResetTrigger);
}

}  // namespace engine
