/*
 * Gives UI tests a common start: registered types, a runtime on a simulated clock, an empty call
 * log and a default logger that writes to memory. Probe operations append to the list behind
 * calls(), and problems() reads back the captured log. The registry and the call list outlive a
 * single test, so the probe is registered once and the list is cleared for each test.
 */
#pragma once

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

// What the probe's operations were called with, in order.
inline std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

// A bindable component with one operation per argument kind.
struct Probe : engine::Component {
    void ping() { calls().push_back("ping"); }
    void setCount(int n) { calls().push_back("count " + std::to_string(n)); }
    void setRatio(float f) {
        // A stream writes 0.75 as "0.75", where std::to_string would give "0.750000"; expected
        // strings rely on the short form.
        std::ostringstream s;
        s << "ratio " << f;
        calls().push_back(s.str());
    }
    void setFlag(bool b) { calls().push_back(b ? "flag true" : "flag false"); }
    void setLabel(const std::string& s) { calls().push_back("label " + s); }
    void setObject(engine::GameObject* o) { calls().push_back("object " + (o ? o->name() : std::string("null"))); }
    void fail() { throw std::runtime_error("probe failure"); }

    // Bindings name an operation by the registered component name and the name given here, as in
    // "UiTestProbe.SetRatio".
    static void reflect(engine::TypeBuilder<Probe>& b) {
        b.op("Ping", &Probe::ping)
            .op("SetCount", &Probe::setCount)
            .op("SetRatio", &Probe::setRatio)
            .op("SetFlag", &Probe::setFlag)
            .op("SetLabel", &Probe::setLabel)
            .op("SetObject", &Probe::setObject)
            .op("Fail", &Probe::fail);
    }
};

// A run with the UI types and the probe registered, and the device log captured.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::registerUiTypes();
        // A static initialiser runs once per process, however many tests construct the fixture.
        static const bool probeRegistered = [] {
            engine::Registry::instance().addComponent<Probe>("UiTestProbe");
            return true;
        }();
        (void)probeRegistered;
        calls().clear();
        previousLogger_ = spdlog::default_logger();
        // Keeps the latest 256 messages; older ones drop out.
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
        // The level must come first in the line, because problems() recognises warnings and errors
        // by their prefix.
        sink_->set_pattern("%l: %v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("ui-test", sink_));
    }
    // This body runs before the members are destroyed, so anything logged while rt_ is torn down
    // goes to the previous logger.
    ~UiTest() override { spdlog::set_default_logger(previousLogger_); }

    // Warnings and errors logged so far.
    std::vector<std::string> problems() const {
        std::vector<std::string> out;
        for (const auto& line : sink_->last_formatted()) {
            if (line.rfind("warning", 0) == 0 || line.rfind("error", 0) == 0) out.push_back(line);
        }
        return out;
    }

    // Must be declared before rt_, which is constructed from it.
    engine::Clock clock_ = engine::Clock::simulated({});
    engine::Runtime rt_{clock_, 1};

private:
    std::shared_ptr<spdlog::logger> previousLogger_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace uitest
