// The bytes of a save file: the store opens whatever it is (moving a damaged file aside,
// reading what it can of the rest), reads and writes, and closes, never a crash.
#include <fstream>
#include <string>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include "FuzzInput.h"
#include "engine/store/SettingsStore.h"

namespace fs = std::filesystem;

namespace {
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "gaveltown-store-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
        spdlog::set_level(spdlog::level::off);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder scratch;
    const fs::path& folder = scratch.path;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
    const fs::path file = folder / "prefs.sqlite";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        engine::SettingsStore store(file, [](const std::string&) {});
        store.getInt("coins");
        store.getFloat("Timepassed");
        store.getString("userName");
        store.setInt("coins", 500);
        store.apply(engine::StoreBatch().deleteKey("old").setString("new", "value"));
        store.flush();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
