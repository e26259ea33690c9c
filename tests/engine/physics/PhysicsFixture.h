#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// A run with a simulated clock and helpers to build small physics scenes. One frame of
// 0.02 s is exactly one physics step.
struct PhysicsTest : ::testing::Test {
    // Logs that outlive the run: when it ends, colliders still inside zones hear their exits.
    std::vector<std::string> hostLog, guestLog;
    engine::Clock clock = engine::Clock::simulated({});
    engine::Runtime rt{clock, 1};

    engine::PhysicsWorld& world() { return rt.service<engine::PhysicsWorld>(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.tick(0.02f);
    }

    static engine::GameObject* box(const std::string& name, glm::vec3 pos, glm::vec3 size, float mass = 0.0f,
                                   engine::GameObject* parent = nullptr) {
        auto* o = engine::GameObject::create(name, parent);
        o->transform().setPosition(pos);
        o->addComponent<engine::BoxCollider>()->setSize(size);
        if (mass > 0.0f) o->addComponent<engine::Rigidbody>()->setMass(mass);
        return o;
    }
    static engine::GameObject* sphere(const std::string& name, glm::vec3 pos, float radius, float mass = 0.0f) {
        auto* o = engine::GameObject::create(name);
        o->transform().setPosition(pos);
        o->addComponent<engine::SphereCollider>()->setRadius(radius);
        if (mass > 0.0f) o->addComponent<engine::Rigidbody>()->setMass(mass);
        return o;
    }
    static engine::GameObject* trigger(const std::string& name, glm::vec3 pos, glm::vec3 size) {
        auto* o = box(name, pos, size);
        o->getComponent<engine::BoxCollider>()->setIsTrigger(true);
        return o;
    }
    // A wide static floor whose top is at y = 0.
    static engine::GameObject* ground() { return box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
};

// Writes every physics callback it hears as "event:other", in order; also into `sink`
// when set, which outlives the component when a test destroys it.
struct Listener : engine::Component {
    std::vector<std::string> events;
    std::vector<engine::Collision> enters;
    std::vector<std::string>* sink = nullptr;

    void note(std::string e) {
        if (sink) sink->push_back(e);
        events.push_back(std::move(e));
    }
    void onCollisionEnter(const engine::Collision& c) override {
        note("enter:" + c.collider->gameObject()->name());
        enters.push_back(c);
    }
    void onCollisionExit(const engine::Collision& c) override { note("exit:" + c.collider->gameObject()->name()); }
    void onTriggerEnter(engine::Collider& other) override { note("tenter:" + other.gameObject()->name()); }
    void onTriggerExit(engine::Collider& other) override { note("texit:" + other.gameObject()->name()); }
};
