#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct TimeState;

// Runs the routines of every component. A routine resumes in the frame's routine
// stage once its wait is over; a wait begun in one frame is first checked in the next.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle h);
    void stopAll(const Component& owner);
    void tick();
    size_t count() const;
    void clear();

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        const Component* key = nullptr;
        Routine::Handle handle;
        Routine::Wait::Kind kind = Routine::Wait::Kind::Frame;
        double until = 0.0;
        uint64_t armedFrame = 0;
        uint64_t parent = 0;  // routine waiting for this one to end
        bool running = false;
        bool stopRequested = false;
        bool done = false;
    };
    Entry* findEntry(uint64_t id);
    uint64_t launch(Component& owner, Routine::Handle h, uint64_t parent);
    void resume(uint64_t id);
    void finish(Entry& e);
    bool conditionMet(Entry& e);
    void compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // resumptions under way; the table is only compacted at depth 0
    bool finishedSinceCompact_ = false;
};

}  // namespace engine
