/*
 * Builds and rearranges trees of scene objects, where a parent owns its children and only the root
 * of a tree holds the scene pointer. An object starts detached and is handed to a parent or to a
 * scene's root list; setParent and setSiblingIndex later move the owning pointer between or within
 * those lists. setActive, adopt, setParent and addComponent tell SceneGraph only once flags and
 * links are up to date, and adopt and addComponent skip that while the tree has no scene.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneGraph.h"

namespace engine {

GameObject::GameObject(std::string name) : transform_(*this) { setName(std::move(name)); }

GameObject::~GameObject() {
    // Children and components go first, so that none of them outlives its owner.
    children_.clear();
    // Left to the members' own destruction, components_ would go before children_, as it is
    // declared last.
    components_.clear();
}

GameObject* GameObject::create(std::string name, GameObject* parent) {
    auto obj = createDetached(std::move(name));
    if (parent) return parent->adopt(std::move(obj));
    Scene* scene = Runtime::current().scenes().activeScene();
    return scene->adoptRoot(std::move(obj));
}

std::unique_ptr<GameObject> GameObject::createDetached(std::string name) {
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneGraph::refreshActive(*this);
}

Scene* GameObject::scene() const {
    // Climbs to the root, which alone holds scene_; the result is null for a detached tree.
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

size_t GameObject::siblingIndex() const {
    // A detached root is in no list; the fallback to its own children finds no match, so the
    // result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void GameObject::setSiblingIndex(size_t index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    auto self = std::move(*it);
    list->erase(it);
    // Clamped after the removal, so index is the final position: in A, B, C, moving A to 2 leaves
    // B, C and gives B, C, A; moving it to 9 gives the same.
    index = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A", "A//B" and "A/" work, and a leading slash still starts
        // at this object, not at the root.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            if (!cur) return nullptr;
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_) {
            // The first live child of that name is taken, hidden or not, with no return to a later
            // namesake if the rest of the path fails below it.
            if (!ch->isDestroyed() && ch->name() == part) {
                next = ch.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    std::string p = "/" + name();
    for (const GameObject* o = parent_; o; o = o->parent_) p = "/" + o->name() + p;
    return p;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

GameObject* GameObject::adopt(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = nullptr;
    raw->transform_.parentChanged();
    children_.push_back(std::move(child));
    // Without a scene nothing is announced: the subtree waits until the tree it hangs in is
    // attached.
    if (scene()) SceneGraph::attached(*raw);
    return raw;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    // Null means "already a root" only when scene_ is set; a detached root goes on to the warning
    // below.
    if (newParent == parent_ && (newParent || scene_)) return;
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Under a destroyed parent an object would be freed with it while still listed live.
    if (isDestroyed() || (newParent && newParent->isDestroyed())) {
        log::warn("setParent: '{}' or its new parent is destroyed", name());
        return;
    }
    // A detached root is owned by whoever created it, and a root needs a scene to be a
    // root of; both are the loader's business (adopt), not a reparenting.
    if (!parent_ && !scene_) {
        log::warn("setParent: '{}' is detached; attach it with adopt or adoptRoot", name());
        return;
    }
    if (!newParent && !scene()) {
        log::warn("setParent: '{}' belongs to no scene and cannot become a root", name());
        return;
    }
    // Pose and scene are read while the old links still stand, since both depend on the chain of
    // parents.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    Scene* oldScene = scene();

    std::unique_ptr<GameObject> self;
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Holds the object between the two lists; erasing the entry without this move would delete it.
    self = std::move(*it);
    from.erase(it);

    if (newParent) {
        parent_ = newParent;
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        scene_ = oldScene;
        oldScene->roots_.push_back(std::move(self));
    }
    transform_.parentChanged();
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        const glm::vec3 parentScale = parent_ ? parent_->transform().lossyScale() : glm::vec3(1.0f);
        // Divides the parent's scale out per axis: a world scale of 2 under a parent of 4 becomes
        // 0.5 locally. The lower bound avoids dividing by zero under a flattened parent.
        transform_.setLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    SceneGraph::refreshActive(*this);
}

Component* GameObject::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (scene()) SceneGraph::componentAdded(*raw);
    return raw;
}

void GameObject::collectChildrenComponents(std::vector<Component*>& out, bool includeInactive) const {
    if (isDestroyed()) return;
    // A hidden object withholds its own components, but its children are still visited. The order
    // is an object's own components first, then each child's subtree.
    if (includeInactive || activeInHierarchy_) {
        for (const auto& c : components_) {
            if (!c->isDestroyed()) out.push_back(c.get());
        }
    }
    for (const auto& ch : children_) ch->collectChildrenComponents(out, includeInactive);
}

}  // namespace engine
