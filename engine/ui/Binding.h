#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

// A call that a scene wires to a UI event: operation `method` ("Type.Operation") of
// the first component of that registered type on `target`, with an optional fixed
// argument. "GameObject.SetActive" with a bool shows or hides the target itself, so a
// scene can open and close panels without a component written for it.
struct Binding {
    ObjRef target;
    std::string method;
    Value arg;

    // Runs the call. The argument is `arg` when the operation takes one and `arg` is
    // set, else the event's own value `eventArg` when the operation takes that kind
    // (`eventKind`), else none. A binding that does not resolve, whose argument does not
    // fit, or whose operation throws is logged once (naming the target, the method and
    // `owner`, where the event lives) and skipped; nothing is thrown to the caller.
    // Returns true when the operation ran.
    bool call(const Value& eventArg, OpInfo::Arg eventKind, const GameObject* owner) const;

    static void reflect(RecordBuilder<Binding>& r);
};

}  // namespace engine
