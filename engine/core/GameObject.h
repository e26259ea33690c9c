#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;
class Runtime;

// A node of a scene: name, tag, layer, active flag, transform, ordered children and
// components. A parent owns its children and its components. An object is "in the
// hierarchy" once it is attached to a scene; only then do its components receive
// callbacks, and only while it and all its ancestors are active.
class GameObject final : public Object {
public:
    // Creates an object under `parent`, or as a root of the active scene when parent is
    // null. Its components get their callbacks as they are added.
    static GameObject* create(std::string name, GameObject* parent = nullptr);
    // Creates an object that belongs to no scene yet; the scene loader builds whole
    // trees this way and attaches them once every reference is wired.
    static std::unique_ptr<GameObject> createDetached(std::string name);

    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    // Moves this object under a new parent (null: a root of its scene). With
    // worldPositionStays the world pose is kept, otherwise the local one.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    // "A/B/C" below this object; empty path is this object.
    GameObject* find(std::string_view relativePath) const;
    // Names from the scene root, "/Root/Child".
    std::string path() const;
    GameObject* root();

    // Takes ownership of a detached subtree as the last child of this object.
    GameObject* adopt(std::unique_ptr<GameObject> child);

    template <class T, class... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> c);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    explicit GameObject(std::string name);

    friend class SceneGraph;
    friend class Scene;

    void collectChildrenComponents(std::vector<Component*>& out, bool includeInactive) const;

    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
