#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A simulated web request (only HEAD is needed: an internet probe). It finishes after
// kLatencySeconds of real time: with success when the device is online at that moment
// and the address is an http or https one, otherwise with a connection error. Nothing
// leaves the machine. Poll isDone() from the main thread, e.g. in a routine's WaitUntil.
class WebRequest {
public:
    enum class Result : int32_t { InProgress, Success, ConnectionError };
    static constexpr double kLatencySeconds = 0.1;

    static std::shared_ptr<WebRequest> head(std::string url);

    bool isDone();
    Result result();
    int responseCode();  // 200 on success, 0 otherwise
    const std::string& error();
    const std::string& url() const { return url_; }

    WebRequest(std::string url, double due) : url_(std::move(url)), due_(due) {}

private:
    void settle();

    std::string url_;
    double due_;
    Result result_ = Result::InProgress;
    std::string error_;
};

}  // namespace engine
