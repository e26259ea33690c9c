#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Changes to the settings store that must reach the disk together or not at all, e.g.
// money owed and the record it is owed for: a kill between two separate writes would
// leave one without the other.
class StoreBatch {
public:
    struct Erase {};
    using Value = std::variant<Erase, int32_t, float, std::string>;
    struct Change {
        std::string key;
        Value value;
    };

    StoreBatch& setInt(std::string_view key, int32_t value) { return add(key, value); }
    StoreBatch& setFloat(std::string_view key, float value) { return add(key, value); }
    StoreBatch& setString(std::string_view key, std::string_view value) { return add(key, std::string(value)); }
    StoreBatch& deleteKey(std::string_view key) { return add(key, Erase{}); }

    // In the order given; a later change of the same key wins.
    const std::vector<Change>& changes() const { return changes_; }

private:
    StoreBatch& add(std::string_view key, Value value) {
        changes_.push_back(Change{std::string(key), std::move(value)});
        return *this;
    }
    std::vector<Change> changes_;
};

}  // namespace engine
