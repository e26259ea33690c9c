/*
 * Swaps whole scenes in two stages: the loader first prepares a scene, and only then does switchTo
 * destroy the active one and build its replacement, so a failed read costs nothing. Immediate
 * loads do both stages in one call. Background loads prepare on a worker thread and wait in async_
 * until endOfFrame collects the result and switches on the calling thread. Persistent objects sit
 * in their own scene, which only unloadAll empties.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneGraph.h"

namespace engine {

namespace {
// Destroys every root of a scene, last first, as unloading does.
void destroyRoots(Scene& scene) {
    // Ends only because destroyObject detaches the root from the scene. The list is read afresh
    // each pass, so roots added or removed by destruction callbacks are handled too.
    while (!scene.roots().empty()) {
        GameObject& last = *scene.roots().back();
        if (auto owned = SceneGraph::destroyObject(last)) Runtime::current().bury(std::move(owned));
    }
}
}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", false)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

std::vector<Scene*> SceneManager::loadedScenes() const { return {active_.get(), persistent_.get()}; }

GameObject* SceneManager::find(std::string_view path) const {
    // When both scenes hold the same path, the active scene's object wins.
    if (GameObject* o = active_->find(path)) return o;
    return persistent_->find(path);
}

Scene& SceneManager::resetActive(const std::string& name) {
    // Unlike switchTo, this leaves the buried objects unfreed, calls no listeners and does not
    // raise the switch count.
    destroyRoots(*active_);
    active_ = std::make_unique<Scene>(name, false);
    return *active_;
}

void SceneManager::switchTo(const std::string& name, const PreparedScene& prepared) {
    ++switches_;
    destroyRoots(*active_);
    // Switches happen between frames or at the end of one, when no callback is running:
    // the town left behind is freed before the next one is built, so the two never take
    // memory at the same time.
    Runtime::current().freeBuried();
    active_ = std::make_unique<Scene>(name, false);
    for (const auto& listener : loadListeners_) listener(name);
    prepared.build(*active_);
    log::info("scene '{}' loaded", name);
    for (const auto& listener : builtListeners_) listener(*active_);
}

void SceneManager::addLoadListener(std::function<void(const std::string&)> listener) {
    loadListeners_.push_back(std::move(listener));
}

void SceneManager::addBuiltListener(std::function<void(const Scene&)> listener) {
    builtListeners_.push_back(std::move(listener));
}

void SceneManager::loadNow(const std::string& name) {
    if (!loader_) throw ContentError("no content loader to load scene '" + name + "'");
    auto prepared = loader_->prepareScene(name);
    switchTo(name, *prepared);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->name_ = name;
    if (!loader_) {
        op->error_ = "no content loader";
        op->done_ = true;
        return op;
    }
    // The worker keeps a raw pointer, so the loader must outlive the read; the name is copied.
    ContentLoader* loader = loader_;
    op->pending_ = std::async(std::launch::async, [loader, name] { return loader->prepareScene(name); });
    async_.push_back(op);
    return op;
}

void SceneManager::endOfFrame() {
    for (size_t i = 0; i < async_.size();) {
        // A copy of the pointer, because callbacks run by switchTo may start another load and
        // reallocate async_.
        auto op = async_[i];
        // get() leaves the future invalid, so each result is collected once. A load whose
        // activation is held back stays listed at 0.9 and skips this block on later frames.
        if (op->pending_.valid() && (finishLoadsEachFrame_ || op->pending_.wait_for(std::chrono::seconds(0)) ==
                                                                  std::future_status::ready)) {
            try {
                op->prepared_ = op->pending_.get();
                op->progress_ = 0.9f;
            } catch (const std::exception& e) {
                op->error_ = e.what();
                op->done_ = true;
                log::error("scene '{}' could not be loaded: {}", op->name_, e.what());
            }
        }
        if (op->prepared_ && op->allowSceneActivation && !op->done_) {
            switchTo(op->name_, *op->prepared_);
            op->prepared_.reset();
            op->progress_ = 1.0f;
            op->done_ = true;
        }
        if (op->done_) {
            async_.erase(async_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (!requested_.empty()) {
        // Emptied before loading, so a request made while the new scene is being built survives
        // until the next frame's end.
        const std::string name = std::move(requested_);
        requested_.clear();
        try {
            loadNow(name);
        } catch (const std::exception& e) {
            log::error("scene '{}' could not be loaded: {}", name, e.what());
        }
    }
}

void SceneManager::unloadAll() {
    for (auto& op : async_) {
        // Running workers still use the loader, so they are waited for before their loads are
        // dropped.
        if (op->pending_.valid()) op->pending_.wait();
    }
    async_.clear();
    destroyRoots(*active_);
    destroyRoots(*persistent_);
}

}  // namespace engine
