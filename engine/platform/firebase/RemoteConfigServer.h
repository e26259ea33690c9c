#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// What the last fetch of the remote configuration reported.
enum class LastFetchStatus : int32_t { NoFetchYet, Success, Failure, Pending };

// A remote-configuration file that cannot be used; the message names the file and why.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The remote-configuration server of the simulation: its key/value texts and how the
// next fetches end. A key it does not hold is undefined. A run starts with the game's
// default server file from its content (or --remote-config) and fetches that end well.
struct RemoteConfigServer {
    enum class Outcome : int32_t {
        Ok,       // completed; last fetch status success, the values are fetched
        Failure,  // completed; last fetch status failure
        Pending,  // completed; last fetch status pending
        Fault,    // the fetch task faults; the last fetch status reads `faultStatus`
    };

    std::map<std::string, std::string, std::less<>> values;
    Outcome outcome = Outcome::Ok;
    LastFetchStatus faultStatus = LastFetchStatus::Failure;

    // A JSON object of key → text, e.g. {"adSwitchFirebase": "true", "TimerValue": "600"}.
    // Throws RemoteConfigError naming `fileName` for anything else.
    static RemoteConfigServer parse(std::string_view json, const std::string& fileName);
    static RemoteConfigServer load(const std::filesystem::path& file);
};

}  // namespace engine
