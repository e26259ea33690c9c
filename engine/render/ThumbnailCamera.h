#pragma once

#include <glm/vec3.hpp>

#include "engine/render/ViewSetup.h"

namespace engine {

// The camera of a model's picture: a three-quarter view from the front, a little to one
// side and from above, framed so that the model's bounds just fill the square picture
// inside a thin margin, whatever the model's size and shape. The view and projection
// are the engine's left-handed ones; the view clears nothing (the caller clears to
// transparent).
struct ThumbnailCamera {
    static constexpr float kYaw = -35.0f;    // degrees around the model from its front
    static constexpr float kPitch = 22.0f;   // degrees looking down
    // How strong the perspective is: the camera stands as far off as a lens this wide
    // needs to take the model in.
    static constexpr float kFieldOfView = 30.0f;
    static constexpr float kMargin = 0.06f;  // of the picture's width, each side

    // `yaw` turns the view further around the model (degrees); `pixels` is the size
    // of the square picture.
    static ViewSetup frame(glm::vec3 boundsMin, glm::vec3 boundsMax, float yaw, int pixels);
};

}  // namespace engine
