#pragma once

#include <memory>

namespace engine {

class Component;
class GameObject;
class Scene;

// The lifecycle rules of objects and components in one place: what brings a component
// to life, what sends onEnable and onDisable, and what destruction does.
class SceneGraph {
public:
    // Recomputes whether `o` is active in the hierarchy and sends the callbacks of every
    // object in its subtree whose state changed.
    static void refreshActive(GameObject& o);
    // A tree joined a scene: its components become live, then it comes to life.
    static void attached(GameObject& o);
    // A component was added to an object (or its enabled flag changed).
    static void componentAdded(Component& c);
    static void componentEnabledChanged(Component& c);
    // Runs onDisable and onDestroy, ends invocations and routines, and detaches the
    // object from its parent or scene. Returns the detached tree to be freed later.
    static std::unique_ptr<GameObject> destroyObject(GameObject& o);
    static std::unique_ptr<Component> destroyComponent(Component& c);
    static void setScene(GameObject& root, Scene* scene);

private:
    static void activate(GameObject& o);
    static void deactivate(GameObject& o);
    static void teardown(GameObject& o);
    static void registerTree(GameObject& o);
};

}  // namespace engine
