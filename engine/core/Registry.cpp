/*
 * Looks up registered types by name, by C++ type or from a live component, and calls their
 * operations with loosely typed arguments. The type list owns the descriptions, while both maps
 * only point into it. Invoking converts the value first, so an operation is never called with an
 * argument of the wrong kind.
 */
#include "engine/core/Registry.h"

#include <stdexcept>

#include "engine/core/Component.h"

namespace engine {

bool OpInfo::invoke(void* self, const Value& v) const {
    switch (arg) {
        case Arg::None: call(self, Value{}); return true;
        case Arg::Int: {
            int32_t i;
            if (!valueToInt(v, i)) return false;
            call(self, i);
            return true;
        }
        case Arg::Float: {
            float f;
            if (!valueToFloat(v, f)) return false;
            call(self, f);
            return true;
        }
        case Arg::Bool: {
            bool b;
            if (!valueToBool(v, b)) return false;
            call(self, b);
            return true;
        }
        case Arg::Text:
            if (!std::holds_alternative<std::string>(v)) return false;
            call(self, v);
            return true;
        case Arg::Object: {
            // Null and an empty value both arrive as a null GameObject pointer, and a component
            // stands for its game object. The typed pointer matters, since the bound call reads
            // exactly that alternative from the Value.
            GameObject* o = nullptr;
            if (auto* p = std::get_if<GameObject*>(&v)) o = *p;
            else if (auto* c = std::get_if<Component*>(&v)) o = *c ? (*c)->gameObject() : nullptr;
            else if (!std::holds_alternative<std::monostate>(v)) return false;
            call(self, o);
            return true;
        }
    }
    return false;
}

const OpInfo* ComponentType::op(const std::string& opName) const {
    for (const auto& o : ops) {
        if (o.name == opName) return &o;
    }
    return nullptr;
}

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

ComponentType& Registry::insert(std::unique_ptr<ComponentType> t) {
    // Checked before anything is stored, so a rejected duplicate leaves the tables unchanged.
    if (byName_.count(t->name)) throw std::logic_error("type registered twice: " + t->name);
    ComponentType& ref = *t;
    byName_[t->name] = &ref;
    byCpp_[t->cppType] = &ref;
    // Only the unique_ptr moves, so the addresses already in the maps stay valid, even when the
    // vector grows.
    types_.push_back(std::move(t));
    return ref;
}

const ComponentType* Registry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* Registry::findByCpp(std::type_index t) const {
    auto it = byCpp_.find(t);
    return it == byCpp_.end() ? nullptr : it->second;
}

const ComponentType* Registry::typeOf(const Component& c) const {
    if (const ComponentType* exact = findByCpp(typeid(c))) return exact;
    // A subclass nobody registered (a test double, a variant of an engine component)
    // still has the fields and operations of the registered type it derives from.
    const ComponentType* best = nullptr;
    for (const auto& t : types_) {
        if (!t->isInstance || !t->isInstance(&c)) continue;
        // Keeps the most derived match whatever the registration order: if B derives from A and
        // both fit, B replaces A, but A never replaces B.
        if (!best || t->derivesFrom(*best)) best = t.get();
    }
    return best;
}

}  // namespace engine
