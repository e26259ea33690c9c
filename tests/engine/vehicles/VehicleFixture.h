#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehiclePresets.h"

// A run with a simulated clock; one frame of 0.02 s is exactly one physics step.
struct VehicleTest : ::testing::Test {
    engine::Clock clock = engine::Clock::simulated({});
    engine::Runtime rt{clock, 1};

    // Timed invocations find their operations through the registry.
    VehicleTest() { engine::registerEngineTypes(); }

    engine::PhysicsWorld& world() { return rt.service<engine::PhysicsWorld>(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.tick(0.02f);
    }
    void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

    // A flat static road along Z whose top is at y = 0.
    static engine::GameObject* road(float length = 3000.0f, float width = 60.0f) {
        auto* o = engine::GameObject::create("Road");
        o->setLayer(engine::Layers::nameToLayer("Road"));
        o->transform().setPosition({0.0f, -0.5f, 0.0f});
        o->addComponent<engine::BoxCollider>()->setSize({width, 1.0f, length});
        return o;
    }
    static engine::GameObject* block(const std::string& name, glm::vec3 pos, glm::vec3 size) {
        auto* o = engine::GameObject::create(name);
        o->transform().setPosition(pos);
        o->addComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }

    // A vehicle of a ready kind standing on its wheels at `pos` (ground height), facing +Z.
    static engine::VehicleController* vehicle(const std::string& kind, glm::vec3 pos = {0.0f, 0.0f, 0.0f},
                                              const std::string& name = "Vehicle") {
        auto* o = engine::GameObject::create(name);
        o->setLayer(engine::Layers::nameToLayer("PlayerVehicle"));
        const engine::VehicleTuning t = *engine::VehiclePresets::find(kind);
        // Wheels hang below their suspension tops; start with them just touching.
        const float drop = -t.wheelHeight + t.suspensionRestLength + t.wheelRadius;
        o->transform().setPosition(pos + glm::vec3(0.0f, drop, 0.0f));
        auto* v = o->addComponent<engine::VehicleController>();
        v->passLayers = {"Human", "Player"};
        v->setPreset(kind);
        v->usePlayerInput = false;
        return v;
    }
    static float heading(const engine::VehicleController& v) {
        const glm::vec3 f = v.forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};
