#pragma once

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;
struct BuildScope;

// Finds the object a content path names while the objects being built are still
// detached. It sees them where they are about to be attached (the new roots after the
// existing ones, under their parent or in their scene), so a path means the same before
// and after attachment.
//   "#", "#/A/B"   from the roots of the file the path was written in (its scope)
//   "/A/B"         absolute, in `scenes` in order (active scene first, then persistent)
//   anything else  relative to `holder`: "Child", "./Child", "../Sibling", ".."
class PathResolver {
public:
    // `pending` are the new roots, attached in order under `parent`, or as roots of
    // `target` when parent is null.
    PathResolver(std::vector<const Scene*> scenes, const Scene* target, GameObject* parent,
                 std::vector<GameObject*> pending);

    GameObject* resolve(std::string_view path, const BuildScope& scope, GameObject* holder) const;

private:
    GameObject* walk(GameObject* from, std::string_view path) const;
    GameObject* step(GameObject* from, std::string_view part) const;
    GameObject* amongRoots(const std::vector<GameObject*>& roots, std::string_view path) const;
    bool isPending(const GameObject* o) const;

    std::vector<const Scene*> scenes_;
    const Scene* target_;
    GameObject* parent_;
    std::vector<GameObject*> pending_;
};

}  // namespace engine
