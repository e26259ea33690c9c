#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "support/TestRuntime.h"

namespace contenttest {

inline bool near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// The checked-in fixture files: tests/content/engine/{scenes,templates}. The build names
// the folder: __FILE__ may be relative (compiler caches rewrite paths), and then it
// would depend on where the test runs from.
inline std::filesystem::path fixtureRoot() { return std::filesystem::path(GT_TEST_CONTENT_DIR) / "engine"; }

// A run whose loader reads a scratch folder first (for files a test writes) and then
// the fixture files, with an empty active scene and the device log captured.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        registerTypes();
        auto loader = std::make_unique<engine::JsonContentLoader>(
            std::vector<std::filesystem::path>{scratch.path(), fixtureRoot()});
        loader_ = loader.get();
        rt.setLoader(std::move(loader));
        rt.scenes().resetActive("Test");
    }

    // Writes a content file into the scratch root, e.g. write("scenes/Bad.json", "{").
    std::string write(const std::string& relative, const std::string& text) {
        const auto file = scratch.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file.string();
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = rt.scenes().find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }

    engine::JsonContentLoader& loader() { return *loader_; }

    testsupport::TempDir scratch;
    coretest::LogCapture logs;
    engine::Clock clock = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    engine::Runtime rt{clock, 1};

private:
    engine::JsonContentLoader* loader_ = nullptr;
};

}  // namespace contenttest
