#pragma once

// Template members of GameObject and Component; included at the end of GameObject.h.

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->hooks_ = Component::hooksOf<T>();
    T* raw = c.get();
    addComponent(std::unique_ptr<Component>(std::move(c)));
    return raw;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->isDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->isDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (T* t = getComponent<T>()) return t;
    }
    for (const auto& ch : children_) {
        if (ch->isDestroyed()) continue;
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    collectChildrenComponents(all, includeInactive);
    std::vector<T*> out;
    for (Component* c : all) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}

}  // namespace engine
