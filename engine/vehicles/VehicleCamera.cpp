#include "engine/vehicles/VehicleCamera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"

namespace engine {

namespace {
float vehicleHeading(const VehicleController& v) {
    const glm::vec3 f = v.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}
float wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}
}  // namespace

VehicleController* VehicleCamera::following() const {
    if (VehicleController* t = target.get()) return t;
    return VehicleSceneManager::current().activePlayerVehicle();
}

void VehicleCamera::snap() {
    VehicleController* v = following();
    if (!v) return;
    last_ = v;
    yaw_ = vehicleHeading(*v);
    place(yaw_);
}

void VehicleCamera::place(float yaw) {
    const VehicleController* v = following();
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    const glm::quat tilt = glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    const glm::vec3 at = v->transform().position();
    transform().setPositionAndRotation(at - turn * glm::vec3(0, 0, 1) * distance + glm::vec3(0, height, 0), turn * tilt);
}

void VehicleCamera::lateUpdate() {
    VehicleController* v = following();
    if (!v) return;
    if (last_.get() != v) {
        snap();
        return;
    }
    const float want = vehicleHeading(*v);
    const float share = rotationDamping > 0.0f ? 1.0f - std::exp(-Time::deltaTime() * rotationDamping) : 1.0f;
    yaw_ = wrap(yaw_ + wrap(want - yaw_) * share);
    place(yaw_);
}

void VehicleCamera::reflect(TypeBuilder<VehicleCamera>& b) {
    b.field("target", &VehicleCamera::target)
        .field("distance", &VehicleCamera::distance)
        .field("height", &VehicleCamera::height)
        .field("pitch", &VehicleCamera::pitch)
        .field("rotationDamping", &VehicleCamera::rotationDamping)
        .op("Snap", &VehicleCamera::snap);
}

}  // namespace engine
