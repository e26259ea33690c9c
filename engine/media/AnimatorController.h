#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// A named set of animation states and the parameters that choose between them, as a
// scene or template writes it. The animator picks the first state, in list order, whose
// conditions all hold; a state without conditions always holds, so the idle fallback
// goes last. When nothing holds the animator shows `defaultState` (or the first state).
struct AnimatorController {
    enum class ParamType : int32_t { Bool, Float, Int, Trigger };
    enum class Test : int32_t { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParamType type = ParamType::Bool;
        float defaultValue = 0.0f;  // bools and triggers: non-zero is set
        static void reflect(RecordBuilder<Parameter>& r);
    };

    // If / IfNot test a bool or trigger; the comparisons test a float or int against
    // `threshold`.
    struct Condition {
        std::string parameter;
        Test test = Test::If;
        float threshold = 0.0f;
        static void reflect(RecordBuilder<Condition>& r);
    };

    struct State {
        std::string name;
        std::vector<Condition> conditions;
        // 0: a looping state, left as soon as its conditions stop holding. Above 0: a
        // one-shot (a throw, a clap) that plays this many seconds once entered before
        // the animator chooses again.
        float length = 0.0f;
        static void reflect(RecordBuilder<State>& r);
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::string defaultState;

    const State* findState(std::string_view stateName) const;
    // The state shown when no condition holds; null for a controller without states.
    const State* fallbackState() const;

    static void reflect(RecordBuilder<AnimatorController>& r);
};

template <>
struct EnumNames<AnimatorController::ParamType> {
    static std::vector<std::string> names() { return {"Bool", "Float", "Int", "Trigger"}; }
};
template <>
struct EnumNames<AnimatorController::Test> {
    static std::vector<std::string> names() { return {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"}; }
};

}  // namespace engine
