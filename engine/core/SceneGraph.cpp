#include "engine/core/SceneGraph.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {


bool computeActive(const GameObject& o) {
    if (!o.activeSelf() || !o.scene()) return false;
    // Reads the parent's cached flag, so a parent has to be updated before its children; activate
    // and deactivate set their own flag before going down.
    const GameObject* p = o.parent();
    return p ? p->activeInHierarchy() : true;
}

}  // namespace

void SceneGraph::registerTree(GameObject& o) {
    for (auto& c : o.components_) {
        if (!c->registered_) Runtime::current().registerComponent(c.get());
    }
    for (auto& ch : o.children_) registerTree(*ch);
}

void SceneGraph::attached(GameObject& o) {
    // The whole tree is registered, hidden parts included, before the first awake runs, so that
    // callback can already find components deeper in the tree through the runtime.
    registerTree(o);
    refreshActive(o);
}

void SceneGraph::setScene(GameObject& root, Scene* scene) { root.scene_ = scene; }

void SceneGraph::refreshActive(GameObject& o) {
    if (o.isDestroyed()) return;
    const bool want = computeActive(o);
    if (want == o.activeInHierarchy_) return;
    if (want) {
        activate(o);
    } else {
        deactivate(o);
    }
}

void SceneGraph::activate(GameObject& o) {
    o.activeInHierarchy_ = true;
    Runtime& rt = Runtime::current();
    // Walk a copy: awake may add components or reparent children.
    std::vector<Component*> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!o.activeInHierarchy_) return;  // a callback hid the object again
        if (c->isDestroyed()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            guardedCall(*c, "awake", [&] { c->awake(); });
        }
        if (!o.activeInHierarchy_) return;
        if (c->enabled_ && !c->enableCalled_ && !c->isDestroyed()) {
            c->enableCalled_ = true;
            guardedCall(*c, "onEnable", [&] { c->onEnable(); });
            rt.queueStart(c);
        }
    }
    std::vector<GameObject*> kids;
    for (auto& ch : o.children_) kids.push_back(ch.get());
    for (GameObject* ch : kids) {
        if (!o.activeInHierarchy_) return;
        if (ch->parent_ == &o) refreshActive(*ch);
    }
}

void SceneGraph::deactivate(GameObject& o) {
    o.activeInHierarchy_ = false;
    Runtime& rt = Runtime::current();
    std::vector<Component*> comps;
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Hiding an object ends its routines, whether or not the component is enabled.
        rt.routines().stopAll(*c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            guardedCall(*c, "onDisable", [&] { c->onDisable(); });
        }
    }
    std::vector<GameObject*> kids;
    for (auto& ch : o.children_) kids.push_back(ch.get());
    for (GameObject* ch : kids) {
        if (ch->parent_ == &o && ch->activeInHierarchy_) deactivate(*ch);
    }
}

void SceneGraph::componentAdded(Component& c) {
    if (!c.registered_) Runtime::current().registerComponent(&c);
    GameObject& o = *c.owner_;
    if (!o.activeInHierarchy_) return;
    c.awoken_ = true;
    guardedCall(c, "awake", [&] { c.awake(); });
    if (o.activeInHierarchy_ && c.enabled_ && !c.enableCalled_ && !c.isDestroyed()) {
        c.enableCalled_ = true;
        guardedCall(c, "onEnable", [&] { c.onEnable(); });
        Runtime::current().queueStart(&c);
    }
}

void SceneGraph::componentEnabledChanged(Component& c) {
    GameObject* o = c.owner_;
    if (!o || !o->activeInHierarchy_ || c.isDestroyed()) return;
    if (c.enabled_ && !c.enableCalled_) {
        // Enabled by an earlier component's awake while its object is coming to life:
        // its own awake has not run yet and must come first.
        if (!c.awoken_) {
            c.awoken_ = true;
            guardedCall(c, "awake", [&] { c.awake(); });
            if (c.enableCalled_ || !c.enabled_ || c.isDestroyed() || !o->activeInHierarchy_) return;
        }
        c.enableCalled_ = true;
        guardedCall(c, "onEnable", [&] { c.onEnable(); });
        Runtime::current().queueStart(&c);
    } else if (!c.enabled_ && c.enableCalled_) {
        c.enableCalled_ = false;
        guardedCall(c, "onDisable", [&] { c.onDisable(); });
    }
}

void SceneGraph::teardown(GameObject& o) {
    Runtime& rt = Runtime::current();
    // By index, not by iterator: onDestroy may add components or children to this very
    // object, and those must be torn down too or the runtime would keep them listed
    // after the tree is freed. A child's onDestroy may add to this object again, hence
    // the outer loop.
    size_t comps = 0, kids = 0;
    while (comps < o.components_.size() || kids < o.children_.size()) {
        for (; comps < o.components_.size(); ++comps) {
            Component* c = o.components_[comps].get();
            if (c->isDestroyed()) continue;
            if (c->awoken_) guardedCall(*c, "onDestroy", [&] { c->onDestroy(); });
            rt.routines().stopAll(*c);
            rt.invoker().cancel(*c, std::nullopt);
            c->markDestroyed();
            rt.unregisterComponent(c);
        }
        for (; kids < o.children_.size(); ++kids) teardown(*o.children_[kids]);
    }
    o.markDestroyed();
}

std::unique_ptr<GameObject> SceneGraph::destroyObject(GameObject& o) {
    if (o.isDestroyed()) return nullptr;
    if (o.activeInHierarchy_) deactivate(o);
    teardown(o);
    std::unique_ptr<GameObject> owned;
    // From the back: a scene unloads last root first, and the newest objects are the
    // likeliest to go, so this stays short however long the list is.
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.rbegin(), list.rend(), [&](auto& p) { return p.get() == &o; });
        if (it != list.rend()) {
            owned = std::move(*it);
            list.erase(std::next(it).base());
        }
    };
    if (o.parent_) {
        take(o.parent_->children_);
    } else if (o.scene_) {
        take(o.scene_->roots_);
    }
    o.parent_ = nullptr;
    o.scene_ = nullptr;
    o.transform_.parentChanged();
    return owned;
}

std::unique_ptr<Component> SceneGraph::destroyComponent(Component& c) {
    if (c.isDestroyed()) return nullptr;
    Runtime& rt = Runtime::current();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        guardedCall(c, "onDisable", [&] { c.onDisable(); });
    }
    if (c.awoken_) guardedCall(c, "onDestroy", [&] { c.onDestroy(); });
    rt.routines().stopAll(c);
    rt.invoker().cancel(c, std::nullopt);
    c.markDestroyed();
    rt.unregisterComponent(&c);
    std::unique_ptr<Component> owned;
    if (GameObject* o = c.owner_) {
        auto& list = o->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    }
    return owned;
}

}  // namespace engine
