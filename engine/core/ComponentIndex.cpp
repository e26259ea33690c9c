#include "engine/core/ComponentIndex.h"

#include "engine/core/Component.h"

namespace engine {

ComponentIndex::ComponentIndex() = default;
ComponentIndex::~ComponentIndex() = default;

void ComponentIndex::List::compact() {
    std::vector<Component*> kept;
    kept.reserve(at.size());
    for (Component* c : items) {
        if (!c) continue;
        at[c] = kept.size();
        kept.push_back(c);
    }
    items = std::move(kept);
    holes = 0;
}

ComponentIndex::Kind& ComponentIndex::kindOf(const Component* c) {
    Kind& k = kinds_[std::type_index(typeid(*c))];
    // Lists made since this class was last seen: every component of a class belongs to
    // the same lists, so one instance answers for all.
    for (; k.evaluated < made_.size(); ++k.evaluated) {
        List* list = made_[k.evaluated];
        if (list->matches(c)) k.lists.push_back(list);
    }
    return k;
}

const std::vector<Component*>& ComponentIndex::members(const void* key, const Matcher& matches,
                                                       const std::vector<Component*>& live) {
    auto it = byKey_.find(key);
    if (it == byKey_.end()) {
        auto list = std::make_unique<List>();
        list->matches = matches;
        for (Component* c : live) {
            if (!c || c->isDestroyed() || !matches(c)) continue;
            list->at[c] = list->items.size();
            list->items.push_back(c);
        }
        made_.push_back(list.get());
        it = byKey_.emplace(key, std::move(list)).first;
    }
    return it->second->items;
}

void ComponentIndex::added(Component* c) {
    if (made_.empty()) return;  // nothing is looked up by type yet
    for (List* list : kindOf(c).lists) {
        list->at[c] = list->items.size();
        list->items.push_back(c);
    }
}

void ComponentIndex::removed(Component* c) {
    if (made_.empty()) return;
    for (List* list : kindOf(c).lists) {
        auto it = list->at.find(c);
        if (it == list->at.end()) continue;
        list->items[it->second] = nullptr;
        list->at.erase(it);
        // Tidied once half the list is holes, so a removal costs the same however long
        // the list is, and a list nobody looks up any more does not grow.
        if (++list->holes * 2 >= list->items.size()) list->compact();
    }
}

void ComponentIndex::clear() {
    byKey_.clear();
    made_.clear();
    kinds_.clear();
}

}  // namespace engine
