#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// The live components of each type the game looks up by type, in creation order, so a
// lookup walks only the components of that type instead of every live one. A type's
// list is made on its first lookup (the one walk of all live components it costs) and
// kept from then on as components come and go; whether a concrete class belongs to a
// list is worked out once per class, not once per component.
class ComponentIndex {
public:
    using Matcher = std::function<bool(const Component*)>;

    ComponentIndex();
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // The list under `key` (one key per looked-up type), made from `live` on first use.
    // A component destroyed since the list was last tidied reads as null.
    const std::vector<Component*>& members(const void* key, const Matcher& matches, const std::vector<Component*>& live);

    // A component became live, or stopped being live (it is still whole: its class is
    // still known).
    void added(Component* c);
    void removed(Component* c);

    void clear();

private:
    struct List {
        Matcher matches;
        std::vector<Component*> items;
        std::unordered_map<const Component*, size_t> at;
        size_t holes = 0;
        void compact();
    };
    // A concrete class: the lists it belongs to, among the first `evaluated` lists made.
    struct Kind {
        std::vector<List*> lists;
        size_t evaluated = 0;
    };

    Kind& kindOf(const Component* c);

    std::unordered_map<const void*, std::unique_ptr<List>> byKey_;
    std::vector<List*> made_;  // in the order the lists were made
    std::unordered_map<std::type_index, Kind> kinds_;
};

}  // namespace engine
