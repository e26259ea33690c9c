/*
 * Turns a parsed path into something that can be read, written or called. start finds the object
 * the path begins at and describes it as a Place; walk then moves that Place inward one member at
 * a time until the last member yields a Field or an Operation. field and operation share this walk
 * and differ only in how the last member is looked up. The results hold raw pointers into live
 * objects and lists, so they are good only while those stay where they are.
 */
#include "app/headless/scenario/FieldResolver.h"

#include <string_view>
#include <vector>

#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/UnresolvedTarget.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace frontend {

using engine::ComponentType;
using engine::FieldInfo;
using engine::TypeDesc;

// Where a walk stands: inside the fields of a component, process-wide object or record.
struct FieldResolver::Place {
    // Untyped, so what was stored matters: for a component it is exactly an engine::Component*,
    // for a record the record's own address.
    void* owner = nullptr;
    const std::vector<FieldInfo>* fields = nullptr;
    const ComponentType* type = nullptr;  // null inside a record: records have no operations
    std::string where;                    // the path walked so far
    Field field;
    Operation operation;
};

namespace {

// An exact match wins. Otherwise the first registered type that accepts the component is used, so
// an unregistered subclass is treated as its registered base; if several accept it, registration
// order decides.
const ComponentType* registeredTypeOf(const engine::Component& c) {
    const auto& registry = engine::Registry::instance();
    if (const ComponentType* exact = registry.typeOf(c)) return exact;
    for (const auto& t : registry.types()) {
        if (t->isInstance && t->isInstance(&c)) return t.get();
    }
    return nullptr;
}

const ComponentType* componentTypeNamed(const std::string& name) {
    const ComponentType* t = engine::Registry::instance().find(name);
    return t && t->isComponent() ? t : nullptr;
}

// The first component of `type` on the object that carries `c`.
engine::Component* siblingOf(const engine::Component& c, const ComponentType& type) {
    const engine::GameObject* o = c.gameObject();
    if (!o) return nullptr;
    for (const auto& other : o->components()) {
        if (other && !other->isDestroyed() && type.isInstance(other.get())) return other.get();
    }
    return nullptr;
}

// How many coordinates a vector value has, 0 for anything else.
int axesOf(const TypeDesc& t) {
    switch (t.kind) {
        case TypeDesc::Kind::Vec2: return 2;
        case TypeDesc::Kind::Vec3: return 3;
        case TypeDesc::Kind::Color: return 4;
        default: return 0;
    }
}

// Fields come first, then operations. Inside a record `type` is null and only the fields are
// listed.
std::string memberList(const std::vector<FieldInfo>& fields, const ComponentType* type) {
    std::string out;
    for (const FieldInfo& f : fields) out += (out.empty() ? "" : ", ") + f.name;
    if (type) {
        for (const auto& op : type->ops) out += (out.empty() ? "" : ", ") + op.name;
    }
    return out.empty() ? "nothing registered" : out;
}

std::string kindName(const TypeDesc& t) {
    if (t.kind == TypeDesc::Kind::ComponentRef) return "a reference to a component";
    const bool vowel = !t.name.empty() && std::string_view("aeiou").find(t.name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + t.name;
}

}  // namespace

// A property is read through its getter, which needs the owner; a stored value is read at its
// address by the type's reader. A type without a reader gives a default Value.
engine::Value FieldResolver::Field::get() const {
    if (property) return property->get(owner);
    return type && type->read ? type->read(address) : engine::Value{};
}

// Returns false when the property refuses the value or when the type has no writer.
bool FieldResolver::Field::set(const engine::Value& v) const {
    if (property) return property->set(owner, v);
    return type && type->write && type->write(address, v);
}

engine::Component& FieldResolver::component(const std::string& typeName, std::optional<size_t> instance) const {
    const ComponentType* type = engine::Registry::instance().find(typeName);
    if (!type) throw ScriptError("unknown type \"" + typeName + "\"");
    if (!type->isComponent()) throw ScriptError(typeName + " is a process-wide type, not a component on an object");
    if (!instance) {
        engine::Component* c = runtime_.findFirst(*type);
        if (!c) throw UnresolvedTarget("no live " + typeName);
        return *c;
    }
    size_t seen = 0;
    for (engine::Component* c : runtime_.liveComponents()) {
        // Null, destroyed and unrelated entries are skipped without being counted. If the list
        // holds a destroyed Enemy followed by live ones A and B, Enemy#1 is B.
        if (!c || c->isDestroyed() || !type->isInstance(c)) continue;
        // The count is raised even when the index does not match, so after the loop it is the
        // total the message reports: asking for #2 of two gives "(2 live)".
        if (seen++ == *instance) return *c;
    }
    throw UnresolvedTarget("no live " + typeName + "#" + std::to_string(*instance) + " (" + std::to_string(seen) +
                           " live)");
}

FieldResolver::Place FieldResolver::start(const FieldPath& path) const {
    const ComponentType* type = engine::Registry::instance().find(path.typeName);
    if (!type) throw ScriptError("unknown type \"" + path.typeName + "\"");
    Place p;
    p.type = type;
    p.fields = &type->desc.fields;
    p.where = path.typeWritten();
    if (type->isComponent()) {
        // The engine hands components to registered fields and operations as Component*.
        p.owner = static_cast<engine::Component*>(&component(path.typeName, path.instance));
    } else if (path.instance) {
        // Even #0 is refused, as a process-wide type has no numbering.
        throw ScriptError(path.typeName + " is a process-wide type: it has one instance, not #" +
                          std::to_string(*path.instance));
    } else if (type->instance) {
        // The instance may not have been created yet, so a null here is unresolved and not a
        // script error.
        p.owner = type->instance();
        if (!p.owner) throw UnresolvedTarget("no " + path.typeName + " exists");
    } else {
        throw ScriptError(path.typeName + " has no instance to read");
    }
    return p;
}

FieldResolver::Place FieldResolver::walk(const FieldPath& path, bool lastIsOperation) const {
    Place p = start(path);
    for (size_t i = 0; i < path.members.size(); ++i) {
        const FieldPath::Member& m = path.members[i];
        const bool last = i + 1 == path.members.size();
        const FieldInfo* f = nullptr;
        // The loop does not stop at a match, so of two fields with the same name the one
        // registered last is used.
        for (const FieldInfo& candidate : *p.fields) {
            if (candidate.name == m.name) f = &candidate;
        }
        // The last member of an operation path is looked up among the operations alone, so a field
        // of the same name does not get in the way. Inside a record p.type is null and no
        // operation is found.
        if (last && lastIsOperation) {
            const engine::OpInfo* op = p.type ? p.type->op(m.name) : nullptr;
            if (!op || !m.indices.empty()) {
                throw ScriptError(p.where + " has no operation \"" + m.name + "\" (it has " +
                                  memberList(*p.fields, p.type) + ")");
            }
            p.operation = Operation{p.where + "." + m.name, p.owner, op};
            return p;
        }
        // Component names are tried only after the fields, so a field hides a component type of
        // the same name.
        if (!f) {
            // A component leads on to another registered component on its object.
            if (const ComponentType* other = componentTypeNamed(m.name); other && p.type && p.type->isComponent()) {
                if (!m.indices.empty()) throw ScriptError(p.where + "." + m.name + " is a component, not a list");
                // This cast from void* is valid only because owner was stored as an
                // engine::Component* and not as a pointer to the derived class. Each place that
                // sets a component owner must keep to that.
                engine::Component* c = siblingOf(*static_cast<engine::Component*>(p.owner), *other);
                if (!c) throw UnresolvedTarget("no " + m.name + " on the object of " + p.where);
                p.owner = c;
                p.fields = &other->desc.fields;
                p.type = other;
                p.where += "." + m.name;
                // If this was the last member, the loop ends and the throw at the bottom refuses
                // the path: a component is not itself a value.
                continue;
            }
            throw ScriptError(p.where + " has no field \"" + m.name + "\" (it has " + memberList(*p.fields, p.type) +
                              ")");
        }
        p.where += "." + m.name;

        engine::Value value;  // what the member holds, when it is to be followed
        const TypeDesc* t = f->type;
        void* address = nullptr;
        // A property has no address, only accessors, so it cannot be indexed here, and its Field
        // carries the owner instead.
        if (f->isProperty()) {
            if (!m.indices.empty()) throw ScriptError(p.where + " is not a list");
            if (last) {
                p.field = Field{p.where, t, nullptr, p.owner, f};
                return p;
            }
            value = f->get(p.owner);
        } else {
            address = f->address(p.owner);
            // Each index goes one list level deeper: for grid[1][2] the second turn needs the
            // element type of grid to be a list itself. The path grows along the way, so an error
            // names the level that failed.
            for (size_t index : m.indices) {
                if (t->kind != TypeDesc::Kind::List) throw ScriptError(p.where + " is not a list");
                const size_t n = t->size(address);
                if (index >= n) {
                    throw UnresolvedTarget(p.where + "[" + std::to_string(index) + "] is past the end (" +
                                           std::to_string(n) + " entries)");
                }
                address = t->at(address, index);
                t = t->element;
                p.where += "[" + std::to_string(index) + "]";
            }
            if (last) {
                p.field = Field{p.where, t, address, nullptr, nullptr};
                return p;
            }
            // The record becomes the new owner. Clearing the type also stops the next member from
            // being taken as a sibling component.
            if (t->kind == TypeDesc::Kind::Record) {
                p.owner = address;
                p.fields = &t->fields;
                p.type = nullptr;
                continue;
            }
            // A vector's coordinate, as the last member: "anchoredPosition.y".
            if (const int axes = axesOf(*t); axes > 0 && i + 2 == path.members.size()) {
                const FieldPath::Member& axis = path.members[i + 1];
                // The position in "xyzw" is the coordinate's index: z gives 2, which a Vec3
                // accepts, while w gives 3 and is refused because it has only three axes.
                const size_t k = std::string_view("xyzw").find(axis.name);
                const bool known = axis.name.size() == 1 && k != std::string_view::npos && k < size_t(axes);
                if (!known || !axis.indices.empty()) {
                    throw ScriptError(p.where + " is " + kindName(*t) + "; name one of its coordinates " +
                                      std::string("xyzw").substr(0, axes) + " after it");
                }
                // Coordinates are consecutive floats, so y lies one float past the address. The
                // Field is a plain stored float and can be read or written like one.
                p.field = Field{p.where + "." + axis.name, &engine::typeDescOf<float>(),
                                static_cast<float*>(address) + k, nullptr, nullptr};
                return p;
            }
            if (!t->read) throw ScriptError(p.where + " is " + kindName(*t) + "; it has no members");
            value = t->read(address);
        }
        // Only a reference to a component leads on.
        auto* c = std::get_if<engine::Component*>(&value);
        if (!c) throw ScriptError(p.where + " is " + kindName(*t) + "; it has no members");
        // An empty reference may be filled later in the run, so it is unresolved and not a script
        // error.
        if (!*c) throw UnresolvedTarget(p.where + " is empty");
        // The object's actual type is used, not the one the reference was declared with, so
        // members of a derived component can be reached.
        const ComponentType* type = registeredTypeOf(**c);
        if (!type) throw ScriptError(p.where + " refers to a component of an unregistered type");
        p.owner = static_cast<engine::Component*>(*c);
        p.fields = &type->desc.fields;
        p.type = type;
    }
    // No members: the path names the type itself.
    throw ScriptError("expected Type.member, got " + path.text);
}

FieldResolver::Field FieldResolver::field(const FieldPath& path) const { return walk(path, false).field; }

FieldResolver::Operation FieldResolver::operation(const FieldPath& path) const { return walk(path, true).operation; }

}  // namespace frontend
