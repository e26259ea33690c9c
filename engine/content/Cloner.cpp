#include "engine/content/Cloner.h"

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

std::unique_ptr<GameObject> Cloner::copy(const GameObject& original) {
    auto root = copyTree(original);
    // Fields after the whole structure, so a reference to any part of the original
    // finds its counterpart.
    for (const Pair& p : pairs_) {
        for (const FieldInfo& f : p.type->desc.fields) {
            copyField(f, static_cast<const void*>(p.from), static_cast<void*>(p.to));
        }
    }
    return root;
}

std::unique_ptr<GameObject> Cloner::copyTree(const GameObject& original) {
    auto o = GameObject::createDetached(original.name());
    objects_[&original] = o.get();
    o->setTag(original.tag());
    o->setLayer(original.layer());
    o->setActive(original.activeSelf());
    o->transform().setLocalPosition(original.transform().localPosition());
    o->transform().setLocalRotation(original.transform().localRotation());
    o->transform().setLocalScale(original.transform().localScale());
    for (const auto& c : original.components()) {
        if (c->isDestroyed()) continue;
        const ComponentType* type = Registry::instance().typeOf(*c);
        if (!type || !type->isComponent()) {
            // Only the registry knows how to make and fill a component; an unregistered
            // one cannot be copied faithfully, so the copy goes without it.
            log::warn("clone of '{}': a component of an unregistered type is not copied", original.path());
            continue;
        }
        Component* copy = o->addComponent(type->create());
        copy->setEnabled(c->enabled());
        components_[c.get()] = copy;
        pairs_.push_back(Pair{c.get(), copy, type});
    }
    for (const auto& child : original.children()) {
        if (!child->isDestroyed()) o->adopt(copyTree(*child));
    }
    return o;
}

Value Cloner::remap(const Value& v) const {
    if (const auto* o = std::get_if<GameObject*>(&v)) {
        const auto it = objects_.find(*o);
        if (it != objects_.end()) return it->second;
    } else if (const auto* c = std::get_if<Component*>(&v)) {
        const auto it = components_.find(*c);
        if (it != components_.end()) return it->second;
    }
    return v;
}

void Cloner::copyField(const FieldInfo& f, const void* from, void* to) const {
    if (f.isProperty()) {
        if (f.getter && f.setter) f.setter(to, remap(f.getter(from)));
        return;
    }
    copyAt(*f.type, f.address(const_cast<void*>(from)), f.address(to));
}

void Cloner::copyAt(const TypeDesc& t, const void* from, void* to) const {
    switch (t.kind) {
        case TypeDesc::Kind::List: {
            const size_t n = t.size(from);
            t.resize(to, 0);
            t.resize(to, n);
            // `at` hands out writable element addresses; the original is only read.
            void* src = const_cast<void*>(from);
            for (size_t i = 0; i < n; ++i) copyAt(*t.element, t.at(src, i), t.at(to, i));
            return;
        }
        case TypeDesc::Kind::Record:
            for (const FieldInfo& f : t.fields) copyField(f, from, to);
            return;
        default: {
            if (!t.read || !t.write) return;
            Value v = remap(t.read(from));
            // An empty reference reads as a null pointer; the reference kinds are cleared
            // by no value at all.
            const bool reference = t.kind == TypeDesc::Kind::Object || t.kind == TypeDesc::Kind::ComponentRef;
            const bool null = std::visit(
                [](const auto& x) {
                    if constexpr (std::is_pointer_v<std::decay_t<decltype(x)>>) return x == nullptr;
                    return false;
                },
                v);
            if (reference && null) v = Value{};
            t.write(to, v);
            return;
        }
    }
}

}  // namespace engine
