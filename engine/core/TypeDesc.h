#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Component;
class ComponentType;
struct TypeDesc;

// Colours are RGBA in [0, 1].
using Color = glm::vec4;

// A registered field of a component, plain object or record. A field either lives at
// an address inside its owner (read and written through its TypeDesc) or is a
// property with a getter and setter (scalars only).
struct FieldInfo {
    std::string name;
    const TypeDesc* type = nullptr;
    std::function<void*(void*)> address;                 // null for properties
    std::function<Value(const void*)> getter;            // properties only
    std::function<bool(void*, const Value&)> setter;     // properties only; null when read-only

    bool isProperty() const { return !address; }
    Value get(const void* owner) const;
    // False when the value does not fit the field (wrong kind, or a property without setter).
    bool set(void* owner, const Value& v) const;
};

// How a registered value is stored, so the scene loader, the cloner and the scenario
// runner can read, write and walk fields without knowing the C++ types.
struct TypeDesc {
    enum class Kind { Int, Float, Bool, Text, Vec2, Vec3, Color, Enum, Object, ComponentRef, List, Record, Any };
    TypeDesc(Kind k, std::string n) : kind(k), name(std::move(n)) {}

    Kind kind;
    std::string name;  // "int", "float", …, the record or component name for references

    // Scalars (Int … Enum, Object, ComponentRef, Any): read and write at an address.
    Value (*read)(const void* addr) = nullptr;
    bool (*write)(void* addr, const Value& v) = nullptr;

    // Enum: value names in order of their numbers (may be empty).
    std::vector<std::string> enumNames;

    // ComponentRef: the component of the referenced type on an object.
    Component* (*findOn)(GameObject* o) = nullptr;

    // List: element type and access.
    const TypeDesc* element = nullptr;
    size_t (*size)(const void* addr) = nullptr;
    void (*resize)(void* addr, size_t n) = nullptr;
    void* (*at)(void* addr, size_t i) = nullptr;

    // Record: its fields.
    std::vector<FieldInfo> fields;
    const FieldInfo* field(const std::string& fieldName) const;

    bool isScalar() const { return kind != Kind::List && kind != Kind::Record; }
};

template <class T>
const TypeDesc& typeDescOf();

// Enumerations list their value names by specialising this (optional).
template <class E>
struct EnumNames {
    static std::vector<std::string> names() { return {}; }
};

// A record type (plain struct shown in scenes as a nested object) describes itself:
//   struct Level { int Reward; static void reflect(RecordBuilder<Level>& r) { r.field("Reward", &Level::Reward); } };
template <class S>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldInfo>& out) : out_(out) {}
    template <class F>
    RecordBuilder& field(std::string name, F S::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = &typeDescOf<F>();
        f.address = [member](void* owner) -> void* { return &(static_cast<S*>(owner)->*member); };
        out_.push_back(std::move(f));
        return *this;
    }

private:
    std::vector<FieldInfo>& out_;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using target = T;
};
template <class T, class = void>
struct HasReflect : std::false_type {};
template <class T>
struct HasReflect<T, std::void_t<decltype(T::reflect(std::declval<RecordBuilder<T>&>()))>> : std::true_type {};

template <class T>
TypeDesc scalarDesc(TypeDesc::Kind kind, const char* name) {
    TypeDesc d{kind, name};
    d.read = [](const void* a) -> Value { return *static_cast<const T*>(a); };
    return d;
}

TypeDesc makeIntDesc();
TypeDesc makeFloatDesc();
TypeDesc makeBoolDesc();
TypeDesc makeTextDesc();
TypeDesc makeVec2Desc();
TypeDesc makeVec3Desc();
TypeDesc makeColorDesc();
TypeDesc makeObjectDesc();
TypeDesc makeAnyDesc();
Component* componentFromValue(const Value& v, Component* (*findOn)(GameObject*));
// An enum value from its number or its name. With names known, a number without a name
// is refused rather than stored as a value the game never defined.
bool enumFromValue(const std::vector<std::string>& names, const Value& v, int32_t& out);

template <class T>
TypeDesc buildTypeDesc() {
    using K = TypeDesc::Kind;
    if constexpr (std::is_same_v<T, int32_t>) return makeIntDesc();
    else if constexpr (std::is_same_v<T, float>) return makeFloatDesc();
    else if constexpr (std::is_same_v<T, bool>) return makeBoolDesc();
    else if constexpr (std::is_same_v<T, std::string>) return makeTextDesc();
    else if constexpr (std::is_same_v<T, glm::vec2>) return makeVec2Desc();
    else if constexpr (std::is_same_v<T, glm::vec3>) return makeVec3Desc();
    else if constexpr (std::is_same_v<T, glm::vec4>) return makeColorDesc();
    else if constexpr (std::is_same_v<T, Value>) return makeAnyDesc();
    else if constexpr (std::is_same_v<T, Ref<GameObject>>) return makeObjectDesc();
    else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int32_t), "registered enums are int-sized");
        TypeDesc d{K::Enum, "enum"};
        d.enumNames = EnumNames<T>::names();
        d.read = [](const void* a) -> Value { return static_cast<int32_t>(*static_cast<const T*>(a)); };
        d.write = [](void* a, const Value& v) {
            int32_t i;
            if (!enumFromValue(typeDescOf<T>().enumNames, v, i)) return false;
            *static_cast<T*>(a) = static_cast<T>(i);
            return true;
        };
        return d;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::target;
        static_assert(std::is_base_of_v<Component, Target>, "Ref fields point at GameObject or a component type");
        TypeDesc d{K::ComponentRef, "component"};
        d.findOn = [](GameObject* o) -> Component* { return o ? o->template getComponent<Target>() : nullptr; };
        d.read = [](const void* a) -> Value { return static_cast<Component*>(static_cast<const T*>(a)->get()); };
        d.write = [](void* a, const Value& v) {
            if (std::holds_alternative<std::monostate>(v)) {
                static_cast<T*>(a)->reset();
                return true;
            }
            Component* c = componentFromValue(v, [](GameObject* o) -> Component* {
                return o ? o->template getComponent<Target>() : nullptr;
            });
            auto* t = dynamic_cast<Target*>(c);
            if (!t && c) t = c->gameObject() ? c->gameObject()->template getComponent<Target>() : nullptr;
            if (!t) return false;
            static_cast<T*>(a)->reset(t);
            return true;
        };
        return d;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::element;
        TypeDesc d{K::List, "list"};
        d.element = &typeDescOf<E>();
        d.size = [](const void* a) { return static_cast<const T*>(a)->size(); };
        d.resize = [](void* a, size_t n) { static_cast<T*>(a)->resize(n); };
        d.at = [](void* a, size_t i) -> void* { return &(*static_cast<T*>(a))[i]; };
        return d;
    } else if constexpr (HasReflect<T>::value) {
        TypeDesc d{K::Record, "record"};
        RecordBuilder<T> b(d.fields);
        T::reflect(b);
        return d;
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be registered");
    }
}

}  // namespace detail

template <class T>
const TypeDesc& typeDescOf() {
    static const TypeDesc desc = detail::buildTypeDesc<T>();
    return desc;
}

}  // namespace engine
