/*
 * Turns a scene's "Type.Operation" text into a call on a live object when a UI event fires.
 * Binding::call first has resolve find the target, component and operation, then chooses the
 * argument, and finally invokes the operation or hands over to setActive. Nothing is cached, so
 * each call sees the scene as it is at that moment. problem() runs the same resolve without the
 * call, so both give the same reasons; it does not test whether the argument fits.
 */
#include "engine/ui/Binding.h"

#include <exception>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

std::string pathOf(const GameObject* o) { return o ? o->path() : std::string("(none)"); }

void skip(const Binding& b, const GameObject* target, const GameObject* owner, std::string_view why) {
    log::warn("UI binding '{}' on '{}' (event of '{}') skipped: {}", b.method, pathOf(target), pathOf(owner), why);
}

// A Value keeps plain pointers, and a scene-set argument may name an object destroyed
// since. These look the pointer up among the living instead of following it, so a stale
// argument reads as empty, as a destroyed reference does everywhere else.
bool isLiveObject(const GameObject* p) {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt || !p) return false;
    std::vector<const GameObject*> open;
    for (const Scene* s : rt->scenes().loadedScenes()) {
        for (const auto& root : s->roots()) open.push_back(root.get());
    }
    // Walks the trees with an explicit stack. `p` is only compared by address, and the object read
    // on a match is the one reached through the scene.
    while (!open.empty()) {
        const GameObject* o = open.back();
        open.pop_back();
        // An object marked destroyed can still hang in the tree; it counts as gone.
        if (o == p) return !o->isDestroyed();
        for (const auto& c : o->children()) open.push_back(c.get());
    }
    return false;
}

bool isLiveComponent(const Component* p) {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt || !p) return false;
    for (const Component* c : rt->liveComponents()) {
        if (c && c == p) return !c->isDestroyed();
    }
    return false;
}

Value checkedArg(const Value& v) {
    // A stale pointer turns into an empty Value, while a live one and every plain value pass
    // through unchanged.
    if (const auto* o = std::get_if<GameObject*>(&v)) return isLiveObject(*o) ? v : Value{};
    if (const auto* c = std::get_if<Component*>(&v)) return isLiveComponent(*c) ? v : Value{};
    return v;
}

bool setActive(const Binding& b, GameObject& target, const Value& eventArg, OpInfo::Arg eventKind,
               const GameObject* owner) {
    bool on = false;
    // A fixed argument takes precedence even when it does not convert: the event's own bool is
    // then not tried and the binding is skipped. With no fixed argument, only an event of kind
    // Bool can supply the state.
    const bool given = !std::holds_alternative<std::monostate>(b.arg) ? valueToBool(b.arg, on)
                       : eventKind == OpInfo::Arg::Bool           ? valueToBool(eventArg, on)
                                                                  : false;
    if (!given) {
        skip(b, &target, owner, "GameObject.SetActive needs a bool argument");
        return false;
    }
    target.setActive(on);
    return true;
}

}  // namespace

const char* Binding::resolve(GameObject*& t, Component*& c, const OpInfo*& op) const {
    // The outputs are reset first, so after a failure `t` may be set, for use in the log, while
    // `op` is null.
    t = target.get();
    c = nullptr;
    op = nullptr;
    if (!t) return "the target object is missing or destroyed";
    const size_t dot = method.find('.');
    // Both halves must be non-empty, so ".Open" and "Door." are refused. The split is at the first
    // dot: "A.b.c" asks type A for operation "b.c".
    if (dot == std::string::npos || dot == 0 || dot + 1 == method.size()) {
        return "the method is not written as Type.Operation";
    }
    const std::string_view typeName = std::string_view(method).substr(0, dot);
    const std::string_view opName = std::string_view(method).substr(dot + 1);
    // Success here leaves `c` and `op` null, and call() recognises SetActive by that null
    // component.
    if (typeName == "GameObject") return opName == "SetActive" ? nullptr : "GameObject offers only SetActive";

    const ComponentType* type = Registry::instance().find(std::string(typeName));
    if (!type || !type->isComponent()) return "no component type of that name is registered";
    for (const auto& comp : t->components()) {
        // Destroyed components are passed over, so a later live one of the type can still take the
        // call.
        if (!comp->isDestroyed() && type->isInstance(comp.get())) {
            c = comp.get();
            break;
        }
    }
    if (!c) return "the target has no component of that type";
    // The operation is looked up on the type named in the binding, not on the type of the
    // component found.
    op = type->op(std::string(opName));
    if (!op) return "the type has no operation of that name";
    return nullptr;
}

const char* Binding::problem() const {
    GameObject* t = nullptr;
    Component* c = nullptr;
    const OpInfo* op = nullptr;
    return resolve(t, c, op);
}

bool Binding::call(const Value& eventArg, OpInfo::Arg eventKind, const GameObject* owner) const {
    GameObject* t = nullptr;
    Component* c = nullptr;
    const OpInfo* op = nullptr;
    if (const char* why = resolve(t, c, op)) {
        skip(*this, t, owner, why);
        return false;
    }
    // This must come before `op` is read, since it is null for SetActive.
    if (!c) return setActive(*this, *t, eventArg, eventKind, owner);

    Value a;
    // An operation without a parameter ignores any fixed argument. The choice is made on `arg` as
    // stored, so a stale reference reaches invoke as an empty value and the event's value does not
    // replace it. When neither source fits, `a` stays empty and invoke decides whether to accept
    // it.
    if (op->arg != OpInfo::Arg::None) {
        if (!std::holds_alternative<std::monostate>(arg)) a = checkedArg(arg);
        else if (eventKind == op->arg) a = eventArg;
    }
    try {
        if (!op->invoke(c, a)) {
            skip(*this, t, owner, "the argument does not fit the operation");
            return false;
        }
    } catch (const std::exception& e) {
        log::error("UI binding '{}' on '{}' (event of '{}') threw: {}", method, t->path(), pathOf(owner), e.what());
        return false;
    }
    return true;
}

void Binding::reflect(RecordBuilder<Binding>& r) {
    r.field("target", &Binding::target).field("method", &Binding::method).field("arg", &Binding::arg);
}

}  // namespace engine
