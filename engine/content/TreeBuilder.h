#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/content/BuildScope.h"
#include "engine/content/FieldPlan.h"
#include "engine/content/ReferenceSlot.h"

namespace engine {

class Component;
class GameObject;
class PathResolver;
class Scene;
struct ObjectSpec;
struct OverrideSpec;
struct SceneSpec;
struct TemplateSpec;

// Makes objects from checked specs in the order that keeps references safe: every tree
// detached (no callbacks yet), then plain fields, then references, then attachment, so
// awake and onEnable see every reference already wired. One builder makes one batch.
class TreeBuilder {
public:
    // The new roots go under `parent`, or become roots of `scene` when parent is null.
    TreeBuilder(Scene& scene, GameObject* parent);
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    void addScene(const SceneSpec& spec);
    // The copy's root, still detached, so the caller may pose it before it comes to life.
    GameObject& addTemplate(const TemplateSpec& spec);

    // Writes fields, wires references and attaches the roots in the order they were
    // added. Returns them.
    std::vector<GameObject*> finish();

private:
    struct Job {
        Component* component;
        GameObject* holder;
        FieldPlan plan;
    };

    std::unique_ptr<GameObject> make(const ObjectSpec& spec, BuildScope& scope);
    std::unique_ptr<GameObject> makePlacement(const ObjectSpec& spec, BuildScope& scope);
    void applyOverride(GameObject& placedRoot, const OverrideSpec& o, const BuildScope& scope);
    void wire(const ReferenceSlot& slot, const PathResolver& resolver) const;

    Scene& scene_;
    GameObject* parent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::deque<BuildScope> scopes_;  // a deque, as plans keep pointers to scopes
    std::vector<Job> jobs_;
    std::unordered_map<const Component*, size_t> jobOf_;
};

}  // namespace engine
