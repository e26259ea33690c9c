#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// A value that cannot be read the way it was asked for.
class RemoteConfigValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One remote-configuration value, as text, and where it came from.
class RemoteConfigValue {
public:
    enum class Source : int32_t { Static, Default, Remote };

    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

    const std::string& stringValue() const { return text_; }
    Source source() const { return source_; }
    // True for "1", "true", "t", "yes", "y", "on"; false for "0", "false", "f", "no", "n",
    // "off" and the empty text (an undefined key), ignoring letter case; anything else
    // throws RemoteConfigValueError.
    bool booleanValue() const;

private:
    std::string text_;
    Source source_ = Source::Static;
};

}  // namespace engine
