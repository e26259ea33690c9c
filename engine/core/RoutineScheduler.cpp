#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using Kind = Routine::Wait::Kind;

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
        e->handle = {};
    }
    entries_.clear();
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->done; }));
}

RoutineScheduler::Entry* RoutineScheduler::findEntry(uint64_t id) {
    // Entries are appended with rising ids and compaction keeps their order, so the
    // table is sorted by id; a linear search here made every frame quadratic.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<Entry>& e, uint64_t key) { return e->id < key; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    return RoutineHandle{launch(owner, h, 0)};
}

uint64_t RoutineScheduler::launch(Component& owner, Routine::Handle h, uint64_t parent) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner.reset(&owner);
    e->key = &owner;
    e->handle = h;
    e->parent = parent;
    const uint64_t id = e->id;
    entries_.push_back(std::move(e));
    resume(id);  // runs at once up to its first wait
    return id;
}

void RoutineScheduler::resume(uint64_t id) {
    Entry* e = findEntry(id);
    if (!e || e->done || e->running) return;
    ++depth_;
    e->running = true;
    e->handle.resume();
    // The body may have started routines, which can reallocate the table.
    e = findEntry(id);
    e->running = false;
    auto& promise = e->handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            log::error("routine of {} stopped by an exception: {}", e->owner ? e->owner->typeName() : "?", ex.what());
        } catch (...) {
            log::error("routine stopped by an unknown exception");
        }
        finish(*e);
    } else if (e->handle.done() || e->stopRequested || !e->owner) {
        finish(*e);
    } else {
        const Routine::Wait& w = promise.wait;
        e->kind = w.kind;
        e->armedFrame = time_.frameCount;
        switch (w.kind) {
            case Kind::GameTime: e->until = time_.time + w.seconds; break;
            case Kind::RealTime: e->until = time_.unscaledTime + w.seconds; break;
            case Kind::Child: {
                Routine::Handle child = std::exchange(promise.child, {});
                Component* owner = e->owner.get();
                if (child && owner) {
                    launch(*owner, child, id);  // may finish at once and resume us
                } else if (child) {
                    child.destroy();
                }
                break;
            }
            default: break;
        }
    }
    --depth_;
    if (depth_ == 0) compact();
}

void RoutineScheduler::finish(Entry& e) {
    if (e.done) return;
    e.done = true;
    finishedSinceCompact_ = true;
    if (e.handle) e.handle.destroy();
    e.handle = {};
    if (e.parent) {
        const uint64_t parent = e.parent;
        Entry* p = findEntry(parent);
        if (p && !p->done && p->kind == Kind::Child) {
            if (p->stopRequested) {
                finish(*p);
            } else {
                resume(parent);
            }
        }
    }
}

void RoutineScheduler::stop(RoutineHandle h) {
    Entry* e = findEntry(h.id);
    if (!e || e->done) return;
    e->stopRequested = true;
    if (e->running) return;  // finished when its body next suspends
    ++depth_;
    // Routines it is waiting on end with it; their end sees it is stopping and does not
    // resume it.
    std::vector<uint64_t> children;
    for (auto& other : entries_) {
        if (other->parent == h.id && !other->done) children.push_back(other->id);
    }
    for (uint64_t c : children) stop(RoutineHandle{c});
    e = findEntry(h.id);
    if (e && !e->done) finish(*e);  // a routine waiting on this one goes on
    --depth_;
    if (depth_ == 0) compact();
}

void RoutineScheduler::stopAll(const Component& owner) {
    std::vector<uint64_t> ids;
    for (auto& e : entries_) {
        if (e->key == &owner && !e->done) ids.push_back(e->id);
    }
    for (uint64_t id : ids) {
        Entry* e = findEntry(id);
        if (!e || e->done) continue;
        if (e->running) {
            e->stopRequested = true;
        } else {
            e->parent = 0;  // its parent is stopped too; nothing to resume
            finish(*e);
        }
    }
    if (depth_ == 0) compact();
}

bool RoutineScheduler::conditionMet(Entry& e) {
    // Marked running while the condition runs: a condition that stops its own routine
    // must not free the function it is executing.
    e.running = true;
    bool result = false;
    try {
        result = e.handle.promise().wait.condition() == (e.kind == Kind::Until);
    } catch (const std::exception& ex) {
        log::error("wait condition of a routine of {} threw: {}", e.owner ? e.owner->typeName() : "?", ex.what());
        e.stopRequested = true;
    } catch (...) {
        log::error("wait condition of a routine threw an unknown exception");
        e.stopRequested = true;
    }
    e.running = false;
    if (e.stopRequested) {
        finish(e);
        return false;
    }
    return result;
}

void RoutineScheduler::tick() {
    ++depth_;
    // Nothing is removed while depth_ > 0 and new routines are appended, so indices stay
    // valid; routines started during this pass wait for the next frame anyway.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();
        if (e->done || e->running || e->armedFrame >= time_.frameCount) continue;
        if (!e->owner) {
            finish(*e);
            continue;
        }
        bool ready = false;
        switch (e->kind) {
            case Kind::Frame: ready = true; break;
            case Kind::GameTime: ready = time_.time >= e->until; break;
            case Kind::RealTime: ready = time_.unscaledTime >= e->until; break;
            case Kind::Until:
            case Kind::While: ready = conditionMet(*e); break;
            case Kind::Child: ready = false; break;
        }
        if (ready) resume(e->id);
    }
    --depth_;
    compact();
}

void RoutineScheduler::compact() {
    if (!finishedSinceCompact_) return;
    finishedSinceCompact_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->done; }), entries_.end());
}

}  // namespace engine
