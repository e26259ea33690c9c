#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class ContentLoader;
class PreparedScene;

// A scene being loaded in the background. Progress reaches 0.9 once the scene is read;
// it is switched in only while activation is allowed, after which progress is 1.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }
    // Set when the scene could not be read; the active scene stays as it was.
    const std::string& error() const { return error_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    std::string error_;
    std::future<std::shared_ptr<const PreparedScene>> pending_;
    std::shared_ptr<const PreparedScene> prepared_;
};

// The active scene and the persistent objects. Loading a scene destroys every object of
// the active scene (persistent ones stay) and builds the new one.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    // Active scene roots first, then persistent ones.
    std::vector<Scene*> loadedScenes() const;
    GameObject* find(std::string_view path) const;

    void setLoader(ContentLoader* loader) { loader_ = loader; }
    ContentLoader* loader() const { return loader_; }

    // Switches now. Only between frames (the scenario runner, start-up); game code asks
    // for a load with `requestLoad`, which happens at the end of the frame.
    // Throws ContentError when the scene cannot be read; the active scene is then kept.
    void loadNow(const std::string& name);
    void requestLoad(const std::string& name) { requested_ = name; }
    std::shared_ptr<AsyncSceneLoad> loadAsync(const std::string& name);
    // Headless runs finish a background read at the end of the frame that started it, so
    // a run's frames do not depend on how fast the worker thread happens to be.
    void setFinishLoadsEachFrame(bool on) { finishLoadsEachFrame_ = on; }

    // Called by the runtime at the end of every frame.
    void endOfFrame();
    // Destroys every scene object, persistent ones included (the app is quitting).
    void unloadAll();

    // Replaces the active scene with an empty one (tests and programmatic scenes).
    Scene& resetActive(const std::string& name);

    // How many times a scene was switched in; the runtime tidies memory after one.
    size_t switchCount() const { return switches_; }

    // Called with the scene's name each time a scene file is loaded (directly or in the
    // background), once the old scene is gone and before the new one is built, so that
    // what the listener sets is in force when the new objects wake.
    void addLoadListener(std::function<void(const std::string&)> listener);
    // Called with the scene each time a scene file has been built, before its first frame.
    void addBuiltListener(std::function<void(const Scene&)> listener);

private:
    void switchTo(const std::string& name, const PreparedScene& prepared);

    ContentLoader* loader_ = nullptr;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string requested_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
    bool finishLoadsEachFrame_ = false;
    size_t switches_ = 0;
    std::vector<std::function<void(const std::string&)>> loadListeners_;
    std::vector<std::function<void(const Scene&)>> builtListeners_;
};

}  // namespace engine
