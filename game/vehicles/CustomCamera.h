#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/physics/CameraCollision.h"

namespace engine {
class Camera;
}

namespace game {

// The hoverboard's third-person camera: it trails the board, and a drag on the HUD's
// drag area orbits it around the board; three seconds after the last drag it glides
// back behind the board in 0.8 s. Wherever the orbit puts it, it stands clear of
// anything solid between it and the board (`collision`). One per scene: a second one
// destroys itself.
class CustomCamera : public engine::Component {
public:
    static CustomCamera* instance();

    engine::ObjRef AnimatedCamera;
    bool isRendering = true;
    bool useInput = true;
    bool useOcclusion = true;
    engine::ObjRef playerCar;
    engine::Ref<engine::Camera> thisCam;
    engine::ObjRef pivot;
    int32_t occlusionLayerMask = -1;
    int32_t direction = -1;
    float TPSDistance = 6.0f;
    float TPSHeight = 2.0f;
    float TPSHeightDamping = 10.0f;
    float TPSRotationDamping = 5.0f;
    float TPSTiltMaximum = 15.0f;
    float TPSTiltMultiplier = 2.0f;
    float TPSYawAngle = 0.0f;
    float TPSPitchAngle = 7.0f;
    float TPSOffsetX = 0.0f;
    float TPSOffsetY = 0.5f;
    bool TPSAutoFocus = true;
    float targetFieldOfView = 60.0f;
    float normalFOV = 50.0f;
    float SprintFOV = 80.0f;
    float orbitX = 0.0f;
    float orbitY = 0.0f;
    float minOrbitY = -20.0f;
    float maxOrbitY = 80.0f;
    float orbitXSpeed = 50.0f;
    float orbitYSpeed = 50.0f;
    float orbitSmooth = 10.0f;
    float resetSmooth = 5.0f;
    float orbitResetTimer = 0.0f;
    float oldOrbitX = 0.0f;
    float oldOrbitY = 0.0f;
    bool DragOff = false;
    engine::CameraCollision collision;
    float pivotHeight = 0.8f;  // the point above the board the camera keeps a clear view of

    static constexpr float dragResetTime = 3.0f;
    static constexpr float kResetSeconds = 0.8f;

    // A drag of the HUD's drag area, in screen units (right and up positive).
    void OnDrag(glm::vec2 delta);
    // Counts as a full drag, so it restarts the countdown as well.
    void OnDragX(float dx) { OnDrag({dx, 0.0f}); }
    void OnDragY(float dy) { OnDrag({0.0f, dy}); }
    void ResetCamera();
    void GetTarget();
    void StartCameraAnimation();
    void OffStartCameraAnimation();
    void FinalCameraAnimation();
    void AssignPlayerCar();
    void AssignPlayerCar(engine::GameObject* target);
    void SetSprintFOV(bool sprint);
    void ToggleCamera(bool state);
    void RemoveTarget();

    bool dragged() const { return isDragDeduct; }
    float dragTimeLeft() const { return dragTimer; }
    // Stays true for a while after the glide itself has ended; see smoothReset().
    bool resetting() const { return resetting_; }

    void awake() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<CustomCamera>& b);

private:
    engine::Routine smoothReset();
    engine::Routine autoFocus();
    engine::GameObject* cameraObject() const;
    void follow();

    glm::vec3 targetPosition{0.0f};
    float TPSTiltAngle = 0.0f;
    glm::vec3 collisionOffset{0.0f};
    glm::vec3 collisionPosition{0.0f};
    glm::quat collisionRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float index = 0.0f;
    // Smoothed form of orbitX and orbitY, which follow() combines with the damped heading.
    glm::quat orbitRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The damped heading, which chases wantedRotation.
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat wantedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float currentHeight = 0.0f;
    float wantedHeight = 0.0f;
    // Seconds until the glide back. It runs on below zero, so it means something only while
    // isDragDeduct is set.
    float dragTimer = 0.0f;
    bool isDragDeduct = false;
    bool resetting_ = false;
    // Kept so that a drag or a new reset can stop the running glide.
    engine::RoutineHandle resetRoutine_{};
    double followingSince_ = -1.0;
};

}  // namespace game
