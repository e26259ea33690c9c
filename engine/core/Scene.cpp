/*
 * Adds root trees to a scene and finds objects in it by slash-separated path.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneGraph.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::adoptRoot(std::unique_ptr<GameObject> root) {
    GameObject* raw = root.get();
    // Must precede attached, which treats a root without a scene as inactive and would wake
    // nothing.
    SceneGraph::setScene(*raw, this);
    roots_.push_back(std::move(root));
    SceneGraph::attached(*raw);
    return raw;
}

GameObject* Scene::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& r : roots_) {
        if (r->isDestroyed() || r->name() != first) continue;
        // Roots may share a name, so a miss under one goes on to the next.
        if (GameObject* hit = r->find(rest)) return hit;
    }
    return nullptr;
}

}  // namespace engine
