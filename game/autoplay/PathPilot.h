#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// Steers the autoplay's body along a path of ground points with the controls a player
// has: for a vehicle the "Vertical" (throttle, negative brakes and reverses) and
// "Horizontal" (steering) axes, for the walking character the same axes relative to the
// camera's heading. It knows nothing of the game; the autoplay tells it where to go.
class PathPilot {
public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};  // the vehicle's nose, or the camera's view
        float speedKmh = 0.0f;                // signed: negative while reversing
    };
    struct Controls {
        float vertical = 0.0f;
        float horizontal = 0.0f;
    };
    struct Settings {
        float arriveRadius = 4.0f;  // m from the last point that counts as there
        float passRadius = 7.0f;    // m from a corner that lets the pilot aim at the next
        float cruiseKmh = 45.0f;
        float cornerKmh = 18.0f;
        float fullLockDegrees = 35.0f;
        float stuckSeconds = 2.5f;  // pressing on without moving this long backs off
        float reverseSeconds = 1.6f;
    };

    explicit PathPilot(Settings settings) : settings_(settings) {}

    void setPath(std::vector<glm::vec3> points);
    const std::vector<glm::vec3>& path() const { return path_; }
    bool arrived(const glm::vec3& position) const;
    // The point the pilot steers for now.
    const glm::vec3& target() const { return path_[next_]; }

    // One frame of driving: what to hold on the axes.
    Controls drive(const Pose& pose, float dt);
    // One frame of walking: the axes relative to the camera's forward in `pose`.
    Controls walk(const Pose& pose);

    // The signed angle in degrees from `forward` to the direction towards `target` on
    // the ground, positive to the right (+X of a +Z forward).
    static float angleTo(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& target);
    // A world direction on the ground as camera-relative axes (x right, y forward).
    static glm::vec2 relativeToCamera(const glm::vec3& direction, const glm::vec3& cameraForward);

private:
    const glm::vec3& aim(const glm::vec3& position);

    Settings settings_;
    std::vector<glm::vec3> path_;
    size_t next_ = 0;
    float stuckFor_ = 0.0f;
    float reversingFor_ = 0.0f;
    float reverseSteer_ = 0.0f;
    // Back-offs in a row from about the same spot, and where the last one began.
    static constexpr float kSameSpotMetres = 3.0f;
    int backOffs_ = 0;
    glm::vec3 backedOffAt_{0.0f};
};

}  // namespace game
