/*
 * Finds a component by its registered type name, then calls an operation on it or reads an object
 * field through the registry's descriptors. Both entry points start from firstOf(), and a failed
 * lookup ends in false or null.
 */
#include "game/services/SceneCall.h"

#include <string>
#include <variant>

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

// Use desc only when the result is non-null: without a runtime it is left untouched, and a failed
// find leaves it null.
engine::Component* firstOf(std::string_view type, const engine::ComponentType*& desc) {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) return nullptr;
    desc = engine::Registry::instance().find(std::string(type));
    if (!desc || !desc->isComponent()) return nullptr;
    return rt->findFirst(*desc);
}

}  // namespace

bool SceneCall::op(std::string_view type, std::string_view operation) {
    const engine::ComponentType* desc = nullptr;
    engine::Component* c = firstOf(type, desc);
    if (!c) return false;
    const engine::OpInfo* info = desc->op(std::string(operation));
    // An operation that expects an argument is refused, not called with an empty value.
    if (!info || info->arg != engine::OpInfo::Arg::None) return false;
    info->call(c, engine::Value{});
    return true;
}

engine::GameObject* SceneCall::objectField(std::string_view type, std::string_view field) {
    const engine::ComponentType* desc = nullptr;
    engine::Component* c = firstOf(type, desc);
    if (!c) return nullptr;
    const engine::FieldInfo* info = desc->field(std::string(field));
    if (!info) return nullptr;
    const engine::Value v = info->get(c);
    if (const auto* o = std::get_if<engine::GameObject*>(&v)) return *o;
    return nullptr;
}

}  // namespace game
