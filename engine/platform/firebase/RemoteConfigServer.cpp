#include "engine/platform/firebase/RemoteConfigServer.h"

#include <fstream>
#include <sstream>

#include "engine/core/JsonInput.h"

namespace engine {

RemoteConfigServer RemoteConfigServer::parse(std::string_view text, const std::string& fileName) {
    nlohmann::json j;
    try {
        j = JsonInput::parse<nlohmann::json>(text, fileName);
    } catch (const JsonInputError& e) {
        throw RemoteConfigError(e.what());
    }
    if (!j.is_object()) throw RemoteConfigError(fileName + ": expected an object of keys and their texts");
    RemoteConfigServer s;
    for (const auto& [key, value] : j.items()) {
        // Remote values are texts on the server; a bare true or 1 would read differently
        // from what the console shows, so they must be written in quotes.
        if (!value.is_string()) {
            throw RemoteConfigError(fileName + ": " + key + ": expected a text in double quotes, got " + value.dump());
        }
        s.values[key] = value.get<std::string>();
    }
    return s;
}

RemoteConfigServer RemoteConfigServer::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RemoteConfigError("cannot read the remote configuration " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

}  // namespace engine
