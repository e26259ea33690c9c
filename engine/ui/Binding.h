#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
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
    // Why the call could not be made now (the target, the type, the component or the
    // operation missing), or null when it resolves. Scenes check their bindings with it
    // as they load, so a wiring fault is named before the player clicks.
    const char* problem() const;

    static void reflect(RecordBuilder<Binding>& r);

private:
    // Finds what the call reaches: the component and operation, or neither for
    // GameObject.SetActive. Returns why it cannot, or null.
    const char* resolve(GameObject*& t, Component*& c, const OpInfo*& op) const;
};

}  // namespace engine
