#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Puts a tap effect under the pointer on every press, on a canvas that survives scene
// loads, and asks once for the notification permission. The first spawner wins; one
// that arrives with a later scene removes itself, so a tap shows one effect.
class UIClickEffectSpawner : public engine::Component {
public:
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr int kPermissionSdkLevel = 33;

    engine::ObjRef clickEffectTemplate;
    engine::ObjRef canvas;
    // Seconds an effect stays before it is removed, so taps never pile up objects.
    float effectLifetime = 0.6f;

    // A pointer position (pixels from the bottom-left corner of a screen of
    // `screenPixels`) as an anchored position on a canvas laid out in `reference` units.
    static glm::vec2 toCanvasPoint(glm::vec2 pointer, glm::vec2 screenPixels, glm::vec2 reference);

    void spawnAt(glm::vec2 anchoredPosition);
    static UIClickEffectSpawner* instance();

    void start() override;
    void update() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<UIClickEffectSpawner>& b);

private:
    void requestNotificationPermission() const;
};

}  // namespace game
