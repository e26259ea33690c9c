/*
 * Asks the device to keep the screen awake when the object starts, then destroys the object after
 * a real-time wait.
 */
#include "game/character/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"

namespace game {

void AutoDestroy::start() {
    engine::Runtime::current().service<engine::Device>().setKeepScreenAwake(true);
    startRoutine(destroyLater());
}

engine::Routine AutoDestroy::destroyLater() {
    co_await engine::WaitRealSeconds{destroyAfter};
    // Removes the whole object, including its other components.
    engine::destroy(gameObject());
}

void AutoDestroy::reflect(engine::TypeBuilder<AutoDestroy>& b) { b.field("destroyAfter", &AutoDestroy::destroyAfter); }

}  // namespace game
