#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name and its root objects, in order. The persistent scene holds
// the objects that survive scene loads.
class Scene {
public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Takes a detached tree as the last root and brings it to life.
    GameObject* adoptRoot(std::unique_ptr<GameObject> root);
    // "/Root/Child" or "Root/Child".
    GameObject* find(std::string_view path) const;

private:
    friend class SceneGraph;
    friend class Runtime;
    friend class GameObject;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
