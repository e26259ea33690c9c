// A scene file, which is also a template of the same name that it may place: refused
// with a message naming the file, or read and built into a running scene, never a crash
// and never more memory than the objects it is allowed.
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include "FuzzInput.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Runtime.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "gaveltown-scene-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
        fs::create_directories(path / "scenes");
        fs::create_directories(path / "templates");
        engine::registerEngineTypes();
        // A line for each scene loaded would be most of the work.
        spdlog::set_level(spdlog::level::off);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void write(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    const std::string_view text = fuzz::text(data, size);
    write(folder.path / "scenes" / "Fuzz.json", text);
    write(folder.path / "templates" / "Fuzz.json", text);

    engine::Clock clock = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    engine::Runtime rt(clock, 1);
    rt.setLoader(std::make_unique<engine::JsonContentLoader>(
        std::vector<fs::path>{folder.path, fs::path(GT_FUZZ_CONTENT_DIR)}));
    rt.scenes().resetActive("Empty");
    try {
        rt.scenes().loadNow("Fuzz");
        rt.tick(1.0f / 60.0f);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
