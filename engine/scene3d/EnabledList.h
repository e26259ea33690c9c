#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Components of one kind in the order they were enabled. Adding and removing cost
// the same however long the list is, because loading or unloading a town enables or
// disables thousands of them in one frame: a removal leaves a hole, and the holes are
// closed once they are half the list, by the next walk or by the removal itself (a run
// without a window never walks the list, and it must not grow town after town). A
// destroyed entry reads as empty even when its removal never came.
template <class T>
class EnabledList {
public:
    void add(T* item) {
        if (!item || index_.count(item)) return;
        index_[item] = items_.size();
        items_.emplace_back(item);
    }

    void remove(T* item) {
        auto it = index_.find(item);
        if (it == index_.end()) return;
        items_[it->second].reset();
        index_.erase(it);
        if (++holes_ * 2 >= items_.size()) compact();
    }

    std::vector<T*> live() {
        if (holes_ > 0 && holes_ * 2 >= items_.size()) compact();
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_) {
            if (T* p = r.get()) out.push_back(p);
        }
        return out;
    }

    // Whether any enabled item satisfies `pred`, walked in order without a copy.
    template <class Pred>
    bool any(Pred&& pred) {
        if (holes_ > 0 && holes_ * 2 >= items_.size()) compact();
        for (const Ref<T>& r : items_) {
            if (T* p = r.get(); p && pred(*p)) return true;
        }
        return false;
    }

    size_t size() const { return index_.size(); }

private:
    void compact() {
        std::vector<Ref<T>> kept;
        kept.reserve(index_.size());
        index_.clear();
        for (Ref<T>& r : items_) {
            if (T* p = r.get()) {
                index_[p] = kept.size();
                kept.push_back(r);
            }
        }
        items_ = std::move(kept);
        holes_ = 0;
    }

    std::vector<Ref<T>> items_;
    std::unordered_map<const T*, size_t> index_;
    size_t holes_ = 0;
};

}  // namespace engine
