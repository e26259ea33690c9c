/*
 * Shared ground for the render tests: a log catcher that swaps itself in as the default logger,
 * and a base fixture with a simulated clock and a runtime.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace rendertest {

// Warnings the code under test wrote to the device log while it lives.
class Warnings {
public:
    // The ring holds 64 messages; beyond that the oldest are dropped and no longer counted.
    Warnings() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        previous_ = spdlog::default_logger();
        auto logger = std::make_shared<spdlog::logger>("render-test", sink_);
        logger->set_level(spdlog::level::warn);
        spdlog::set_default_logger(logger);
    }
    // Puts back the logger found at construction, so nested instances must end in reverse order.
    ~Warnings() { spdlog::set_default_logger(previous_); }
    std::vector<std::string> lines() const { return sink_->last_formatted(); }
    size_t count(const std::string& containing) const {
        size_t n = 0;
        // Adds one for each matching line, however often the text occurs in it.
        for (const auto& l : lines()) n += l.find(containing) != std::string::npos;
        return n;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

// A run with an empty active scene and the engine's types registered.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() {
        engine::registerEngineTypes();
        rt.scenes().resetActive("Test");
    }

    engine::GameObject* make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::create(name, parent);
    }

    // Must stay declared before rt, whose initializer uses it: members are built in declaration
    // order.
    engine::Clock clock = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    engine::Runtime rt{clock, 1};
};

}  // namespace rendertest
