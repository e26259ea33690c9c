#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Component;
class ComponentType;
class GameObject;
struct FieldInfo;
struct TypeDesc;

// Copies a live object tree, detached: names, tags, layers, active flags, local poses,
// and every registered field of every registered component through the registry (lists
// and records deep). References into the original tree are pointed at the copy;
// references outside it are kept. One cloner makes one copy.
class Cloner {
public:
    std::unique_ptr<GameObject> copy(const GameObject& original);

private:
    std::unique_ptr<GameObject> copyTree(const GameObject& original);
    void copyField(const FieldInfo& f, const void* from, void* to) const;
    void copyAt(const TypeDesc& t, const void* from, void* to) const;
    Value remap(const Value& v) const;

    struct Pair {
        const Component* from;
        Component* to;
        const ComponentType* type;
    };
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
    std::vector<Pair> pairs_;
};

}  // namespace engine
