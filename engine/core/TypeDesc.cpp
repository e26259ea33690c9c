/*
 * Reads and writes registered fields through type-erased descriptors, so callers handle only
 * Values and untyped addresses. buildTypeDesc picks a make function by C++ type, typeDescOf keeps
 * the result in a static, and FieldInfo calls the descriptor's read and write pointers on the
 * address it works out from the owner.
 */
#include "engine/core/TypeDesc.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

Value FieldInfo::get(const void* owner) const {
    if (getter) return getter(owner);
    // Lists and records have no read function, so they give an empty Value here; they are walked
    // through size and at, or through fields.
    return type->read ? type->read(address(const_cast<void*>(owner))) : Value{};
}

bool FieldInfo::set(void* owner, const Value& v) const {
    // No address means a property; without a setter it is read-only and the write is refused.
    if (!address) {
        return setter && setter(owner, v);
    }
    return type->write ? type->write(address(owner), v) : false;
}

const FieldInfo* TypeDesc::field(const std::string& fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

namespace detail {

TypeDesc makeIntDesc() {
    TypeDesc d = scalarDesc<int32_t>(TypeDesc::Kind::Int, "int");
    // scalarDesc fills in only read, so write is added here; valueToInt converts straight into the
    // field.
    d.write = [](void* a, const Value& v) { return valueToInt(v, *static_cast<int32_t*>(a)); };
    return d;
}

TypeDesc makeFloatDesc() {
    TypeDesc d = scalarDesc<float>(TypeDesc::Kind::Float, "float");
    d.write = [](void* a, const Value& v) { return valueToFloat(v, *static_cast<float*>(a)); };
    return d;
}

TypeDesc makeBoolDesc() {
    TypeDesc d = scalarDesc<bool>(TypeDesc::Kind::Bool, "bool");
    d.write = [](void* a, const Value& v) {
        // Only a bool fits: the number 1 is refused, not taken as true.
        if (auto* b = std::get_if<bool>(&v)) {
            *static_cast<bool*>(a) = *b;
            return true;
        }
        return false;
    };
    return d;
}

TypeDesc makeTextDesc() {
    TypeDesc d = scalarDesc<std::string>(TypeDesc::Kind::Text, "text");
    d.write = [](void* a, const Value& v) {
        if (auto* s = std::get_if<std::string>(&v)) {
            *static_cast<std::string*>(a) = *s;
            return true;
        }
        return false;
    };
    return d;
}

template <class V>
static bool writeVector(void* a, const Value& v) {
    // The alternative must match exactly, so a vec2 field refuses a vec3.
    if (auto* x = std::get_if<V>(&v)) {
        *static_cast<V*>(a) = *x;
        return true;
    }
    return false;
}

TypeDesc makeVec2Desc() {
    TypeDesc d = scalarDesc<glm::vec2>(TypeDesc::Kind::Vec2, "vec2");
    d.write = &writeVector<glm::vec2>;
    return d;
}

TypeDesc makeVec3Desc() {
    TypeDesc d = scalarDesc<glm::vec3>(TypeDesc::Kind::Vec3, "vec3");
    d.write = &writeVector<glm::vec3>;
    return d;
}

TypeDesc makeColorDesc() {
    TypeDesc d = scalarDesc<glm::vec4>(TypeDesc::Kind::Color, "color");
    d.write = &writeVector<glm::vec4>;
    return d;
}

TypeDesc makeObjectDesc() {
    TypeDesc d{TypeDesc::Kind::Object, "object"};
    d.read = [](const void* a) -> Value { return static_cast<const Ref<GameObject>*>(a)->get(); };
    d.write = [](void* a, const Value& v) {
        auto* ref = static_cast<Ref<GameObject>*>(a);
        if (std::holds_alternative<std::monostate>(v)) {
            ref->reset();
            return true;
        }
        if (auto* o = std::get_if<GameObject*>(&v)) {
            ref->reset(*o);
            return true;
        }
        if (auto* c = std::get_if<Component*>(&v)) {
            // A component stands for the object it sits on; a null component resets the reference
            // with null.
            ref->reset(*c ? (*c)->gameObject() : nullptr);
            return true;
        }
        return false;
    };
    return d;
}

TypeDesc makeAnyDesc() {
    TypeDesc d{TypeDesc::Kind::Any, "any"};
    d.read = [](const void* a) -> Value { return *static_cast<const Value*>(a); };
    d.write = [](void* a, const Value& v) {
        *static_cast<Value*>(a) = v;
        return true;
    };
    return d;
}

// With the names Easy and Hard, the text Hard gives 1 and the number 2 is refused. Without names,
// every text is refused and any number valueToInt accepts passes.
bool enumFromValue(const std::vector<std::string>& names, const Value& v, int32_t& out) {
    if (auto* text = std::get_if<std::string>(&v)) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == *text) {
                out = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    }
    int32_t i;
    if (!valueToInt(v, i)) return false;
    if (!names.empty() && (i < 0 || static_cast<size_t>(i) >= names.size())) return false;
    out = i;
    return true;
}

Component* componentFromValue(const Value& v, Component* (*findOn)(GameObject*)) {
    if (auto* c = std::get_if<Component*>(&v)) {
        // The component's type is not checked here; the ComponentRef write casts it and, if that
        // fails, searches the same object for the wanted type.
        if (*c) return *c;
        return nullptr;
    }
    // A null object is passed on as it is, so findOn must accept null.
    if (auto* o = std::get_if<GameObject*>(&v)) return findOn(*o);
    return nullptr;
}

}  // namespace detail
}  // namespace engine
