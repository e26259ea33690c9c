#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace coretest {

// Routes the device log into memory while alive, so a test can check that a fault was
// reported rather than swallowed. The previous logger comes back on destruction.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()), sink_(std::make_shared<Sink>()) {
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(std::move(logger));
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a message at `level` contains `text`.
    bool has(spdlog::level::level_enum level, std::string_view text) const {
        std::lock_guard<std::mutex> lock(sink_->linesMutex);
        for (const auto& [l, msg] : sink_->lines) {
            if (l == level && msg.find(text) != std::string::npos) return true;
        }
        return false;
    }
    size_t count(spdlog::level::level_enum level) const {
        std::lock_guard<std::mutex> lock(sink_->linesMutex);
        size_t n = 0;
        for (const auto& line : sink_->lines) n += line.first == level ? 1 : 0;
        return n;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        std::mutex linesMutex;
        std::vector<std::pair<spdlog::level::level_enum, std::string>> lines;

    protected:
        void sink_it_(const spdlog::details::log_msg& msg) override {
            std::lock_guard<std::mutex> lock(linesMutex);
            lines.emplace_back(msg.level, std::string(msg.payload.data(), msg.payload.size()));
        }
        void flush_() override {}
    };

    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<Sink> sink_;
};

}  // namespace coretest
