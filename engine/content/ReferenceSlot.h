#pragma once

namespace engine {

class GameObject;
struct BuildScope;
struct FieldInfo;
struct FieldValue;
struct TypeDesc;

// A reference field waiting for the objects of its file to exist.
struct ReferenceSlot {
    void* address = nullptr;  // the field's storage; null for a property
    const TypeDesc* type = nullptr;
    void* owner = nullptr;  // a property's owner, which its setter runs on
    const FieldInfo* property = nullptr;
    const FieldValue* value = nullptr;
    const BuildScope* scope = nullptr;
    GameObject* holder = nullptr;  // relative paths start here
};

}  // namespace engine
