#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>

namespace spdlog {
class logger;
}

namespace frontend {

// The device log for one run: every line from info up goes to the file, warnings and
// errors also to the front end's error stream (stderr). It becomes spdlog's default logger while it lives, so
// engine::log reaches it, and the logger before it comes back afterwards.
// The file is the player's alone (0600) and never grows past `maxBytes`: it is rotated
// to "device.1.log" (the one before that to "device.2.log"), across runs too.
class DeviceLog {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr std::size_t kOldFiles = 2;

    // Creates the file's folder. Throws std::runtime_error naming the file when it
    // cannot be opened for appending.
    DeviceLog(const std::filesystem::path& file, std::ostream& err, std::size_t maxBytes = kMaxBytes);
    ~DeviceLog();
    DeviceLog(const DeviceLog&) = delete;
    DeviceLog& operator=(const DeviceLog&) = delete;

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace frontend
