/*
 * Resolution runs in three layers: resolve picks the starting point from the first character of
 * the path, amongRoots matches a leading name against root objects, and walk goes on from there
 * one part at a time through step. The pending roots have no parent or scene link yet, so step and
 * resolve supply the missing links themselves. Everything is read-only, and a path that leads
 * nowhere gives null without a log message.
 */
#include "engine/content/PathResolver.h"

#include <algorithm>

#include "engine/content/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// "A/B/C" gives "A" and leaves "B/C" in rest; "A" has no slash, so substr up to npos returns it
// whole and rest becomes empty.
std::string_view firstPart(std::string_view path, std::string_view& rest) {
    const size_t slash = path.find('/');
    rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return path.substr(0, slash);
}
}  // namespace

PathResolver::PathResolver(std::vector<const Scene*> scenes, const Scene* target, GameObject* parent,
                           std::vector<GameObject*> pending)
    : scenes_(std::move(scenes)), target_(target), parent_(parent), pending_(std::move(pending)) {}

bool PathResolver::isPending(const GameObject* o) const {
    return std::find(pending_.begin(), pending_.end(), o) != pending_.end();
}

GameObject* PathResolver::step(GameObject* from, std::string_view part) const {
    if (part.empty() || part == ".") return from;
    if (part == "..") {
        if (from->parent()) return from->parent();
        // A pending root has no parent link yet, so ".." leads to the future parent, or to null
        // when it will be a scene root.
        return isPending(from) ? parent_ : nullptr;
    }
    for (const auto& c : from->children()) {
        if (!c->isDestroyed() && c->name() == part) return c.get();
    }
    // Existing children were tried first, so on a shared name they win over the new roots, just as
    // they will after attachment.
    if (from == parent_) {
        for (GameObject* p : pending_) {
            if (p->name() == part) return p;
        }
    }
    return nullptr;
}

GameObject* PathResolver::walk(GameObject* from, std::string_view path) const {
    GameObject* cur = from;
    while (cur && !path.empty()) {
        std::string_view rest;
        const std::string_view part = firstPart(path, rest);
        cur = step(cur, part);
        path = rest;
    }
    return cur;
}

GameObject* PathResolver::amongRoots(const std::vector<GameObject*>& roots, std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // A bare "#" or "/" names no single object among several roots.
    if (path.empty()) return nullptr;
    std::string_view rest;
    const std::string_view first = firstPart(path, rest);
    // Two roots may share a name; as in Scene::find, the first one the rest resolves under wins.
    for (GameObject* r : roots) {
        if (r->isDestroyed() || r->name() != first) continue;
        if (GameObject* hit = walk(r, rest)) return hit;
    }
    return nullptr;
}

GameObject* PathResolver::resolve(std::string_view path, const BuildScope& scope, GameObject* holder) const {
    if (!path.empty() && path.front() == '#') {
        path.remove_prefix(1);
        if (scope.scene) return amongRoots(scope.roots, path);
        if (scope.roots.empty()) return nullptr;
        return walk(scope.roots.front(), path);
    }
    if (!path.empty() && path.front() == '/') {
        for (const Scene* s : scenes_) {
            std::vector<GameObject*> roots;
            for (const auto& r : s->roots()) roots.push_back(r.get());
            // Pending roots count as scene roots only when no parent is set, and come last because
            // attachment appends them.
            if (s == target_ && !parent_) roots.insert(roots.end(), pending_.begin(), pending_.end());
            if (GameObject* hit = amongRoots(roots, path)) return hit;
        }
        // New roots going under a parent are reached through that parent's path.
        return nullptr;
    }
    return holder ? walk(holder, path) : nullptr;
}

}  // namespace engine
