/*
 * Turns a press into a canvas position and places a short-lived copy of a template there. start()
 * claims a shared instance slot, and update() acts only for the holder of that slot, so a
 * duplicate waiting to be destroyed stays silent.
 */
#include "game/flow/UIClickEffectSpawner.h"

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/InstanceSlot.h"

namespace game {

UIClickEffectSpawner* UIClickEffectSpawner::instance() { return InstanceSlot<UIClickEffectSpawner>::get(); }

// Scales pixels to reference units, then moves the origin to the centre. Pointer (960, 270) on a
// 1920x1080 screen with a 1280x720 reference gives (640, 180) - (640, 360) = (0, -180). A screen
// without area yields the centre instead of a division by zero.
glm::vec2 UIClickEffectSpawner::toCanvasPoint(glm::vec2 pointer, glm::vec2 screenPixels, glm::vec2 reference) {
    if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f) return {0.0f, 0.0f};
    // Anchored positions are measured from the canvas centre in reference units.
    return pointer / screenPixels * reference - reference * 0.5f;
}

void UIClickEffectSpawner::start() {
    auto& slot = InstanceSlot<UIClickEffectSpawner>::current();
    // A duplicate leaves before it is made persistent or asks for the permission.
    if (slot.instance && slot.instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    slot.instance.reset(this);
    engine::Runtime::current().service<engine::LocalNotifications>();
    engine::dontDestroyOnLoad(gameObject());
    requestNotificationPermission();
}

void UIClickEffectSpawner::onDestroy() {
    auto& slot = InstanceSlot<UIClickEffectSpawner>::current();
    // A duplicate being destroyed must not clear the slot of the spawner that won it.
    if (slot.instance.get() == this) slot.instance.reset();
}

void UIClickEffectSpawner::requestNotificationPermission() const {
    auto& device = engine::Runtime::current().service<engine::Device>();
    // Android asks for this permission at run time from API level 33 on; below that there is
    // nothing to request.
    if (device.sdkLevel() >= kPermissionSdkLevel && !device.hasPermission(kNotificationPermission)) {
        device.requestPermission(kNotificationPermission);
    }
}

void UIClickEffectSpawner::update() {
    if (instance() != this || !engine::Input::current().getMouseButtonDown(0)) return;
    glm::vec2 reference = engine::Canvas::kDefaultReferenceResolution;
    if (canvas) {
        if (auto* c = canvas->getComponent<engine::Canvas>()) reference = c->referenceResolution;
    }
    const engine::Input& input = engine::Input::current();
    spawnAt(toCanvasPoint(input.mousePosition(), input.screenSize(), reference));
}

void UIClickEffectSpawner::spawnAt(glm::vec2 anchoredPosition) {
    if (!clickEffectTemplate || !canvas) return;
    engine::GameObject* effect = engine::instantiate(*clickEffectTemplate, canvas.get());
    if (!effect) return;
    // Switched on explicitly, so an inactive template still gives a visible effect.
    effect->setActive(true);
    if (auto* rect = effect->getComponent<engine::RectTransform>()) rect->anchoredPosition = anchoredPosition;
    engine::destroy(effect, effectLifetime);
}

void UIClickEffectSpawner::reflect(engine::TypeBuilder<UIClickEffectSpawner>& b) {
    b.field("clickEffectTemplate", &UIClickEffectSpawner::clickEffectTemplate)
        .field("canvas", &UIClickEffectSpawner::canvas)
        .field("effectLifetime", &UIClickEffectSpawner::effectLifetime);
}

}  // namespace game
