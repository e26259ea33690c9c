#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/headless/scenario/FieldPath.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/core/Value.h"

namespace engine {
class Component;
class Runtime;
}  // namespace engine

namespace frontend {

// Follows "Type.member…" through the registry: from the process-wide instance of Type or
// the first live component of it (creation order, enabled or not, shown or not, persistent
// included; "Type#N" the N-th from 0), through records, list entries and references to
// other components.
// Throws UnresolvedTarget for what may exist later (no live instance, an empty reference,
// a list too short) and ScriptError for what never will (unknown type or member).
class FieldResolver {
public:
    // A registered value: stored at an address, or a property read and written by its owner.
    struct Field {
        std::string path;
        const engine::TypeDesc* type = nullptr;
        void* address = nullptr;
        void* owner = nullptr;
        const engine::FieldInfo* property = nullptr;

        engine::Value get() const;
        bool set(const engine::Value& v) const;
        bool isReadOnly() const { return property && !property->setter; }
    };
    struct Operation {
        std::string path;
        void* self = nullptr;
        const engine::OpInfo* op = nullptr;
    };

    explicit FieldResolver(const engine::Runtime& runtime) : runtime_(runtime) {}

    Field field(const FieldPath& path) const;
    Operation operation(const FieldPath& path) const;
    // The first live component of a component type, or the one at `instance` in
    // creation order.
    engine::Component& component(const std::string& typeName, std::optional<size_t> instance = std::nullopt) const;

private:
    struct Place;
    Place walk(const FieldPath& path, bool lastIsOperation) const;
    Place start(const FieldPath& path) const;

    const engine::Runtime& runtime_;
};

}  // namespace frontend
