// The engine offers layers, models and vehicle presets but holds none of this game's:
// every name the game registers must be missing from the engine's sources as a quoted
// string, comments included. The names come from the game's own registration, so a new
// layer, model or vehicle is checked as soon as it is added.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/scene3d/ModelLibrary.h"
#include "engine/vehicles/VehiclePresets.h"
#include "game/GameLayers.h"
#include "game/models/GameModels.h"
#include "game/vehicles/VehicleTunings.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> gameNouns() {
    game::registerGameLayers();
    game::registerGameModels();
    game::registerVehicleTunings();
    std::set<std::string> nouns;
    for (int layer = engine::Layers::kFirstFree; layer < engine::Layers::kCount; ++layer) {
        if (!engine::Layers::layerToName(layer).empty()) nouns.insert(engine::Layers::layerToName(layer));
    }
    for (const std::string& model : engine::ModelLibrary::instance().names()) nouns.insert(model);
    for (const std::string& preset : engine::VehiclePresets::names()) nouns.insert(preset);
    return nouns;
}

struct QuotedNoun {
    std::string noun;
    int line;
};

// The quoted strings of a source text that are game nouns. A character literal holding a
// quote would start a false string, so those are passed over.
std::vector<QuotedNoun> quotedNouns(const std::string& text, const std::set<std::string>& nouns) {
    std::vector<QuotedNoun> found;
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') ++line;
        if (text.compare(i, 3, "'\"'") == 0 || text.compare(i, 4, "'\\\"'") == 0) {
            i = text.find('\'', i + 1);
            continue;
        }
        if (text[i] != '"') continue;
        std::string quoted;
        size_t j = i + 1;
        for (; j < text.size() && text[j] != '"' && text[j] != '\n'; ++j) {
            if (text[j] == '\\' && j + 1 < text.size()) ++j;
            quoted += text[j];
        }
        if (j < text.size() && text[j] == '"' && nouns.count(quoted)) found.push_back({quoted, line});
        if (j < text.size() && text[j] == '\n') ++line;
        i = j;
    }
    return found;
}

}  // namespace

TEST(EngineNouns, TheScannerFindsQuotedNounsOnlyAndCountsLines) {
    const std::set<std::string> nouns{"Truck", "Road"};
    const std::string text = "a = \"Truck\";\nchar q = '\"'; // \"Road\" here\nb = \"Trucks\" + \"x\\\"Road\";\n";
    const std::vector<QuotedNoun> found = quotedNouns(text, nouns);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].noun, "Truck");
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[1].noun, "Road");
    EXPECT_EQ(found[1].line, 2);
}

TEST(EngineNouns, TheEngineNamesNoLayerModelOrVehicleOfTheGame) {
    const std::set<std::string> nouns = gameNouns();
    ASSERT_TRUE(nouns.count("PlayerVehicle") && nouns.count("Garage") && nouns.count("Truck"))
        << "the game's layers, models and presets are all in the list";
    const fs::path engine = fs::path(GT_SOURCE_DIR) / "engine";
    size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(engine)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inl")) continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const QuotedNoun& q : quotedNouns(text.str(), nouns)) {
            ADD_FAILURE() << fs::relative(entry.path(), GT_SOURCE_DIR).string() << ":" << q.line << " names the game's \""
                          << q.noun << "\"";
        }
    }
    EXPECT_GT(files, 100u) << "the engine's sources were not found under " << engine.string();
}
