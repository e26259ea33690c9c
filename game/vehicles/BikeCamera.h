#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/CameraCollision.h"

namespace engine {
class Image;
class MotorbikeController;
class Text;
}  // namespace engine

namespace game {

// The motorbike's follow camera, which also keeps the bike's fuel: the tank drains
// slowly while crawling and faster once moving, and the refuel offer opens (pausing the
// game) the first time it runs dry. It also holds the HUD's health displays, which
// bikeHandler and the repair offer write.
class BikeCamera : public engine::Component {
public:
    static BikeCamera* instance();

    engine::ObjRef target;  // what the camera follows (the rider's follow point)
    float distance = 4.5f;
    float height = 1.8f;
    float followDamping = 4.0f;
    engine::CameraCollision collision;  // keeps the view out of walls on the way to the bike

    int32_t BikeSpeed = 0;  // km/h, whole
    engine::Ref<engine::Image> HealthBar;
    engine::Ref<engine::Image> FuelBar;
    engine::ObjRef RefuelPanel;
    engine::ObjRef HealthPanel;
    engine::Ref<engine::Text> HealthText;
    bool RefuelPanelShown = false;
    engine::Ref<engine::Text> FuelText;
    float Fuel = 100.0f;
    float ConsumptionRate = 1.0f;
    engine::ObjRef BikeResetBtn;

    static constexpr float kCrawlRate = 0.3f;   // per second below 10 km/h
    static constexpr float kRideRate = 0.75f;   // per second from 10 km/h
    static constexpr float kResetForce = 500000.0f;

    // One frame of fuel use at a speed in whole km/h.
    void burnFuel(int speedKmh, float seconds);
    void BikeReset();
    void ShowResetBtn();

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    static void reflect(engine::TypeBuilder<BikeCamera>& b);

private:
    engine::MotorbikeController* bike() const;

    glm::vec3 rig_{0.0f};  // where the trailing camera would be with no wall about
    bool placed_ = false;
    double lastReset_ = -1.0e9;
    bool pushPending_ = false;
};

}  // namespace game
