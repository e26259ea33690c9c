/*
 * Runs timed value changes and delayed calls from a list of entries that advance() steps once per
 * frame. Each step turns elapsed time into eased progress, hands it to the entry's callback and
 * finishes the entry when its cycles are used up. Callbacks may start or kill tweens, so during
 * the walk new entries wait in a second list and ended ones are only marked dead; compact() then
 * drops the dead and joins the new.
 */
#include "engine/media/Tween.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Tween::Tween() {
    Runtime& rt = Runtime::current();
    frameHook_ = rt.addHook(Runtime::Hook::BeforeUpdate,
                            [this, &rt](float gameDelta) { advance(gameDelta, rt.time().unscaledDeltaTime); });
}

Tween::~Tween() = default;

// Out-of-range options are corrected here, so step() can rely on a finite duration and delay,
// neither negative, and on loops being -1 or at least 1.
Tween::Id Tween::add(Options options, std::function<void(float)> apply) {
    Entry e;
    e.id = nextId_++;
    if (!std::isfinite(options.duration) || options.duration < 0.0f) options.duration = 0.0f;
    if (!std::isfinite(options.delay) || options.delay < 0.0f) options.delay = 0.0f;
    if (options.loops == 0 || options.loops < -1) options.loops = 1;
    // A zero-length cycle repeated forever would never let the frame end.
    if (options.loops == -1 && options.duration <= 0.0f) options.loops = 1;
    // Remembered separately, because a reference whose object is gone would otherwise look like a
    // tween that never had a target.
    e.hasTarget = options.target != nullptr;
    e.target.reset(options.target);
    e.options = std::move(options);
    e.apply = std::move(apply);
    const Id id = e.id;
    (walking_ ? added_ : entries_).push_back(std::move(e));
    return id;
}

Tween::Id Tween::value(float from, float to, Options options, std::function<void(float)> apply) {
    return add(std::move(options), [from, to, apply = std::move(apply)](float k) {
        if (apply) apply(from + (to - from) * k);
    });
}

Tween::Id Tween::value(const glm::vec3& from, const glm::vec3& to, Options options,
                       std::function<void(const glm::vec3&)> apply) {
    return add(std::move(options), [from, to, apply = std::move(apply)](float k) {
        if (apply) apply(from + (to - from) * k);
    });
}

// The start position is read now, not when a delay runs out. The reference is checked on each
// write because the options may name another target, which can outlive the moved object.
Tween::Id Tween::moveLocal(GameObject& object, const glm::vec3& to, Options options) {
    if (!options.target) options.target = &object;
    ObjRef ref(&object);
    return value(object.transform().localPosition(), to, std::move(options), [ref](const glm::vec3& p) {
        if (GameObject* o = ref.get()) o->transform().setLocalPosition(p);
    });
}

Tween::Id Tween::delayedCall(float seconds, std::function<void()> fn, bool realTime) {
    Options options;
    options.duration = seconds;
    options.ease = Ease::Linear;
    options.realTime = realTime;
    options.onComplete = std::move(fn);
    // The wait is the duration itself, with nothing to apply; finish() makes the call.
    return add(std::move(options), nullptr);
}

Tween::Entry* Tween::find(Id id) {
    for (auto* list : {&entries_, &added_}) {
        for (Entry& e : *list) {
            if (e.id == id && !e.dead) return &e;
        }
    }
    return nullptr;
}

const Tween::Entry* Tween::find(Id id) const { return const_cast<Tween*>(this)->find(id); }

void Tween::finish(Entry& e) {
    // Marked before any callback runs, so a callback that kills this id finds nothing and cannot
    // complete it twice.
    e.dead = true;
    // An even number of yoyo cycles ends where it began.
    const bool backAtStart = e.options.loopType == Loop::Yoyo && e.options.loops > 0 && e.options.loops % 2 == 0;
    if (e.apply) e.apply(backAtStart ? 0.0f : applyEase(e.options.ease, 1.0f));
    // Moved out first: the callback may start or kill tweens, which must not touch it.
    auto done = std::move(e.options.onComplete);
    e.options.onComplete = nullptr;
    if (done) {
        try {
            done();
        } catch (const std::exception& ex) {
            log::error("tween completion threw: {}", ex.what());
        }
    }
}

void Tween::step(Entry& e, float gameDelta, float realDelta) {
    if (e.hasTarget && !e.target) {
        e.dead = true;
        return;
    }
    // Elapsed time includes the delay. With delay 0.2, duration 0.5 and elapsed 1.0, local is 0.8
    // and cycles 1.6: the second cycle at 0.6, which Yoyo mirrors to 0.4.
    e.elapsed += e.options.realTime ? realDelta : gameDelta;
    const float local = e.elapsed - e.options.delay;
    if (local < 0.0f) return;
    const float d = e.options.duration;
    // Finishing here also keeps the division below from dividing by zero.
    if (d <= 0.0f) {
        finish(e);
        return;
    }
    const float cycles = local / d;
    if (e.options.loops != -1 && cycles >= static_cast<float>(e.options.loops)) {
        finish(e);
        return;
    }
    const float cycle = std::floor(cycles);
    float t = cycles - cycle;
    if (e.options.loopType == Loop::Yoyo && static_cast<int64_t>(cycle) % 2 == 1) t = 1.0f - t;
    if (e.apply) e.apply(applyEase(e.options.ease, t));
}

void Tween::advance(float gameDelta, float realDelta) {
    walking_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        // An earlier callback in this same walk may have killed this entry.
        if (entries_[i].dead) continue;
        try {
            step(entries_[i], gameDelta, realDelta);
        } catch (const std::exception& ex) {
            log::error("tween threw: {}", ex.what());
            // A tween that throws is ended, and the rest still advance this frame.
            entries_[i].dead = true;
        }
    }
    walking_ = false;
    compact();
}

void Tween::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
    for (Entry& e : added_) {
        // A tween started during the walk can also be killed before it joins. One that survives
        // takes its first step in the next advance().
        if (!e.dead) entries_.push_back(std::move(e));
    }
    added_.clear();
}

bool Tween::kill(Id id, bool complete) {
    Entry* e = find(id);
    if (!e) return false;
    if (complete) {
        finish(*e);
    } else {
        e->dead = true;
    }
    if (!walking_) compact();
    return true;
}

int Tween::kill(const Object* target, bool complete) {
    if (!target) return 0;
    // Ids are gathered first, since completing a tween runs callbacks that can change both lists.
    // A tween that such a callback has already ended is not counted.
    std::vector<Id> ids;
    for (auto* list : {&entries_, &added_}) {
        for (const Entry& e : *list) {
            if (!e.dead && e.hasTarget && e.target.get() == target) ids.push_back(e.id);
        }
    }
    int n = 0;
    for (Id id : ids) n += kill(id, complete) ? 1 : 0;
    return n;
}

// Ends everything without applying end values or running onComplete.
void Tween::killAll() {
    for (auto* list : {&entries_, &added_}) {
        for (Entry& e : *list) e.dead = true;
    }
    if (!walking_) compact();
}

bool Tween::isActive(Id id) const { return find(id) != nullptr; }

size_t Tween::activeCount() const {
    size_t n = 0;
    for (const auto* list : {&entries_, &added_}) {
        n += static_cast<size_t>(std::count_if(list->begin(), list->end(), [](const Entry& e) { return !e.dead; }));
    }
    return n;
}

}  // namespace engine
