/*
 * Simulates a web request without a timer: the getters that depend on the outcome first call
 * settle(), which decides it once the unscaled clock has reached the due time.
 */
#include "engine/platform/firebase/WebRequest.h"

#include "engine/core/Runtime.h"
#include "engine/platform/firebase/NetworkReachability.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::head(std::string url) {
    return std::make_shared<WebRequest>(std::move(url), Runtime::current().time().unscaledTime + kLatencySeconds);
}

void WebRequest::settle() {
    // The first outcome is final, so losing the network later does not change it.
    if (result_ != Result::InProgress) return;
    Runtime& rt = Runtime::current();
    // Reachability is read at the first poll after the due time: due at 5.1 but polled at 9.0, it
    // reports the network at 9.0.
    if (rt.time().unscaledTime < due_) return;
    const bool web = url_.rfind("https://", 0) == 0 || url_.rfind("http://", 0) == 0;
    if (!web) {
        result_ = Result::ConnectionError;
        error_ = "Cannot connect to destination host: not an http or https address";
    } else if (!rt.service<NetworkReachability>().online()) {
        result_ = Result::ConnectionError;
        error_ = "Cannot resolve destination host: the device is offline";
    } else {
        result_ = Result::Success;
    }
}

bool WebRequest::isDone() {
    settle();
    return result_ != Result::InProgress;
}

WebRequest::Result WebRequest::result() {
    settle();
    return result_;
}

int WebRequest::responseCode() { return result() == Result::Success ? 200 : 0; }

const std::string& WebRequest::error() {
    settle();
    return error_;
}

}  // namespace engine
