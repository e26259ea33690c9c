/*
 * Turns mouse movement, while the configured button is held, into CustomCamera::OnDrag() calls.
 */
#include "game/vehicles/CameraDragInput.h"

#include "engine/input/Input.h"
#include "game/vehicles/CustomCamera.h"

namespace game {

void CameraDragInput::update() {
    const engine::Input& in = engine::Input::current();
    if (!in.getMouseButton(mouseButton)) return;
    // The mouse axes read 0.1 per pixel.
    const glm::vec2 pixels(in.getAxisRaw("Mouse X") * 10.0f, in.getAxisRaw("Mouse Y") * 10.0f);
    // OnDrag() restarts the countdown to the glide back, so a held but still mouse must not reach
    // it.
    if (pixels.x == 0.0f && pixels.y == 0.0f) return;
    if (CustomCamera* cam = CustomCamera::instance()) cam->OnDrag(pixels);
}

void CameraDragInput::reflect(engine::TypeBuilder<CameraDragInput>& b) {
    b.field("mouseButton", &CameraDragInput::mouseButton);
}

}  // namespace game
