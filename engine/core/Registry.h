#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// A bindable operation: no argument, or one int, float, bool, text or object.
struct OpInfo {
    enum class Arg { None, Int, Float, Bool, Text, Object };
    std::string name;
    Arg arg = Arg::None;
    std::function<void(void* self, const Value& arg)> call;
    // Converts `v` to the argument type and calls; false when it does not convert.
    bool invoke(void* self, const Value& v) const;
};

// Everything the engine knows of a registered type: its name, scene-settable fields,
// operations, and how to make one. Component types are created by scenes; a
// process-wide type (a plain object with one instance) is reached through `instance`.
class ComponentType {
public:
    std::string name;
    TypeDesc desc{TypeDesc::Kind::Record, ""};  // fields
    std::vector<OpInfo> ops;
    std::function<std::unique_ptr<Component>()> create;  // components only
    std::function<void*()> instance;                     // process-wide objects only
    std::function<bool(const Component*)> isInstance;    // components only
    std::type_index cppType = typeid(void);
    // Derivation between registered component types without an instance of either: a
    // thrown T* is caught as B* exactly when T derives from B.
    std::function<void()> throwNull;                                  // components only
    std::function<bool(const std::function<void()>&)> catchesAsSelf;  // components only
    bool derivesFrom(const ComponentType& base) const {
        return throwNull && base.catchesAsSelf && base.catchesAsSelf(throwNull);
    }

    const FieldInfo* field(const std::string& fieldName) const { return desc.field(fieldName); }
    const OpInfo* op(const std::string& opName) const;
    bool isComponent() const { return static_cast<bool>(create); }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& t) : t_(t) {}

    template <class F>
    TypeBuilder& field(std::string name, F T::*member) {
        RecordBuilder<T>(t_.desc.fields).field(std::move(name), member);
        return *this;
    }
    // A read-write property: getter `V (T::*)() const`, setter `void (T::*)(V)`.
    template <class G, class S>
    TypeBuilder& property(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        FieldInfo f;
        f.name = std::move(name);
        f.type = &typeDescOf<V>();
        f.getter = [getter](const void* o) -> Value { return (static_cast<const T*>(o)->*getter)(); };
        f.setter = [setter](void* o, const Value& v) {
            V tmp{};
            if (!typeDescOf<V>().write(&tmp, v)) return false;
            (static_cast<T*>(o)->*setter)(tmp);
            return true;
        };
        t_.desc.fields.push_back(std::move(f));
        return *this;
    }
    // A read-only value: a getter `V (T::*)() const` or a function of `const T&`.
    template <class G>
    TypeBuilder& readOnly(std::string name, G getter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        FieldInfo f;
        f.name = std::move(name);
        f.type = &typeDescOf<V>();
        f.getter = [getter](const void* o) -> Value { return std::invoke(getter, *static_cast<const T*>(o)); };
        t_.desc.fields.push_back(std::move(f));
        return *this;
    }

    template <class R>
    TypeBuilder& op(std::string name, R (T::*m)()) {
        return add(std::move(name), OpInfo::Arg::None, [m](void* s, const Value&) { (static_cast<T*>(s)->*m)(); });
    }
    template <class R>
    TypeBuilder& op(std::string name, R (T::*m)(int)) {
        return add(std::move(name), OpInfo::Arg::Int,
                   [m](void* s, const Value& v) { (static_cast<T*>(s)->*m)(std::get<int32_t>(v)); });
    }
    template <class R>
    TypeBuilder& op(std::string name, R (T::*m)(float)) {
        return add(std::move(name), OpInfo::Arg::Float,
                   [m](void* s, const Value& v) { (static_cast<T*>(s)->*m)(std::get<float>(v)); });
    }
    template <class R>
    TypeBuilder& op(std::string name, R (T::*m)(bool)) {
        return add(std::move(name), OpInfo::Arg::Bool,
                   [m](void* s, const Value& v) { (static_cast<T*>(s)->*m)(std::get<bool>(v)); });
    }
    template <class R>
    TypeBuilder& op(std::string name, R (T::*m)(const std::string&)) {
        return add(std::move(name), OpInfo::Arg::Text,
                   [m](void* s, const Value& v) { (static_cast<T*>(s)->*m)(std::get<std::string>(v)); });
    }
    template <class R>
    TypeBuilder& op(std::string name, R (T::*m)(std::string)) {
        return add(std::move(name), OpInfo::Arg::Text,
                   [m](void* s, const Value& v) { (static_cast<T*>(s)->*m)(std::get<std::string>(v)); });
    }
    template <class R>
    TypeBuilder& op(std::string name, R (T::*m)(GameObject*)) {
        return add(std::move(name), OpInfo::Arg::Object,
                   [m](void* s, const Value& v) { (static_cast<T*>(s)->*m)(std::get<GameObject*>(v)); });
    }

private:
    TypeBuilder& add(std::string name, OpInfo::Arg arg, std::function<void(void*, const Value&)> call) {
        t_.ops.push_back(OpInfo{std::move(name), arg, std::move(call)});
        return *this;
    }
    ComponentType& t_;
};

// The table of every registered type. Filled once at start-up (engine types, then the
// game's), read-only afterwards.
class Registry {
public:
    static Registry& instance();

    // A component type T with `static void reflect(TypeBuilder<T>&)` (optional).
    template <class T>
    ComponentType& addComponent(const std::string& name);
    // A plain process-wide type reached through `get`.
    template <class T>
    ComponentType& addProcessWide(const std::string& name, std::function<T*()> get);

    const ComponentType* find(const std::string& name) const;
    const ComponentType* findByCpp(std::type_index t) const;
    // The registered type of a live component (its most derived registered type).
    const ComponentType* typeOf(const Component& c) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

private:
    ComponentType& insert(std::unique_ptr<ComponentType> t);
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::map<std::string, ComponentType*, std::less<>> byName_;
    std::map<std::type_index, ComponentType*> byCpp_;
};

namespace detail {
template <class T, class = void>
struct HasTypeReflect : std::false_type {};
template <class T>
struct HasTypeReflect<T, std::void_t<decltype(T::reflect(std::declval<TypeBuilder<T>&>()))>> : std::true_type {};
}  // namespace detail

template <class T>
ComponentType& Registry::addComponent(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->desc.name = name;
    t->cppType = typeid(T);
    t->create = [] { return std::unique_ptr<Component>(Component::make<T>()); };
    t->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    t->throwNull = [] { throw static_cast<const T*>(nullptr); };
    t->catchesAsSelf = [](const std::function<void()>& thrower) {
        try {
            thrower();
        } catch (const T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    };
    if constexpr (detail::HasTypeReflect<T>::value) {
        TypeBuilder<T> b(*t);
        T::reflect(b);
    }
    return insert(std::move(t));
}

template <class T>
ComponentType& Registry::addProcessWide(const std::string& name, std::function<T*()> get) {
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->desc.name = name;
    t->cppType = typeid(T);
    t->instance = [get] { return static_cast<void*>(get()); };
    if constexpr (detail::HasTypeReflect<T>::value) {
        TypeBuilder<T> b(*t);
        T::reflect(b);
    }
    return insert(std::move(t));
}

}  // namespace engine
