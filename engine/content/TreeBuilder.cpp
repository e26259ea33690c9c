/*
 * Building runs in two phases around roots_, which owns the new trees until they are attached. The
 * add methods turn specs into detached objects through make, which recurses into children and
 * placements and records one job with a field plan per component. finish then runs the plans,
 * passes the reference slots they give back to wire, and hands the trees to the parent or the
 * scene. Because nothing is written before finish, overrides can still extend the plan of a
 * component that was made earlier.
 */
#include "engine/content/TreeBuilder.h"

#include <algorithm>

#include "engine/content/FieldValue.h"
#include "engine/content/ObjectSpec.h"
#include "engine/content/PathResolver.h"
#include "engine/content/SceneSpec.h"
#include "engine/content/TemplateSpec.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeDesc.h"

namespace engine {

namespace {
// Name, tag, layer, active flag and local pose: on a placement only those it sets.
void applyCommon(GameObject& o, const ObjectSpec& s) {
    // Each optional is tested for presence, not for its value, so a placement can set active to
    // false or a position of zero and have it applied.
    if (s.tag) o.setTag(*s.tag);
    if (s.layer) o.setLayer(*s.layer);
    if (s.active) o.setActive(*s.active);
    if (s.position) o.transform().setLocalPosition(*s.position);
    if (s.rotation) o.transform().setLocalEulerAngles(*s.rotation);
    if (s.scale) o.transform().setLocalScale(*s.scale);
}
}  // namespace

TreeBuilder::TreeBuilder(Scene& scene, GameObject* parent) : scene_(scene), parent_(parent) {}

TreeBuilder::~TreeBuilder() = default;

void TreeBuilder::addScene(const SceneSpec& spec) {
    BuildScope& scope = scopes_.emplace_back(BuildScope{spec.file, true, {}});
    for (const ObjectSpec& o : spec.objects) {
        roots_.push_back(make(o, scope));
        // The scope's roots are gathered as raw pointers; they stay valid because moving a
        // unique_ptr does not move the object it owns.
        scope.roots.push_back(roots_.back().get());
    }
}

GameObject& TreeBuilder::addTemplate(const TemplateSpec& spec) {
    BuildScope& scope = scopes_.emplace_back(BuildScope{spec.file, false, {}});
    roots_.push_back(make(spec.root, scope));
    scope.roots.push_back(roots_.back().get());
    return *roots_.back();
}

std::unique_ptr<GameObject> TreeBuilder::make(const ObjectSpec& spec, BuildScope& scope) {
    // Only a placement may leave the name out; for a plain object the next line dereferences
    // spec.name, so it must be set.
    if (spec.placed) return makePlacement(spec, scope);
    auto o = GameObject::createDetached(*spec.name);
    applyCommon(*o, spec);
    for (const ComponentSpec& cs : spec.components) {
        Component* c = o->addComponent(cs.type->create());
        if (!cs.enabled) c->setEnabled(false);
        // The map holds an index rather than a pointer, as jobs_ is a vector and may relocate its
        // elements while it grows.
        jobOf_[c] = jobs_.size();
        jobs_.push_back(Job{c, o.get(), {}});
        jobs_.back().plan.add(cs.fields, scope);
    }
    // Children are made after this object's components, so jobs_ lists a parent's components
    // before those of its children.
    for (const ObjectSpec& child : spec.children) o->adopt(make(child, scope));
    return o;
}

std::unique_ptr<GameObject> TreeBuilder::makePlacement(const ObjectSpec& spec, BuildScope& scope) {
    // The copy gets a scope of its own: its "#" paths mean this copy, never another one.
    BuildScope& inner = scopes_.emplace_back(BuildScope{spec.placed->file, false, {}});
    auto root = make(spec.placed->root, inner);
    inner.roots.push_back(root.get());
    if (spec.name) root->setName(*spec.name);
    applyCommon(*root, spec);
    // Children added by the placement are written in the outer file, so they use its scope, not
    // the copy's. They come after the template's own children and before the overrides, so an
    // override path can reach them, though find prefers a template child of the same name.
    for (const ObjectSpec& child : spec.children) root->adopt(make(child, scope));
    for (const OverrideSpec& o : spec.overrides) applyOverride(*root, o, scope);
    return root;
}

void TreeBuilder::applyOverride(GameObject& placedRoot, const OverrideSpec& o, const BuildScope& scope) {
    // Paths and types were checked against the template when it was read; these guards
    // only keep a mismatch from turning into a crash.
    GameObject* target = placedRoot.find(o.path);
    if (!target) {
        log::warn("{}: {}: override path '{}' names no object; skipped", scope.file, o.place, o.path);
        return;
    }
    if (o.active) target->setActive(*o.active);
    if (!o.type) return;
    const auto& comps = target->components();
    // The first component whose registered type is exactly the named one is taken; a derived type
    // does not match.
    const auto it = std::find_if(comps.begin(), comps.end(),
                                 [&](const auto& c) { return Registry::instance().typeOf(*c) == o.type; });
    if (it == comps.end() || !jobOf_.count(it->get())) {
        log::warn("{}: {}: '{}' has no {}; override skipped", scope.file, o.place, target->path(), o.type->name);
        return;
    }
    if (o.enabled) (*it)->setEnabled(*o.enabled);
    // These fields join the plan after those from the template. They carry the outer scope, so a
    // "#" path in an override starts from the file that holds the placement, not from the copy.
    jobs_[jobOf_.at(it->get())].plan.add(o.fields, scope);
}

void TreeBuilder::wire(const ReferenceSlot& slot, const PathResolver& resolver) const {
    const FieldValue& v = *slot.value;
    GameObject* target = nullptr;
    if (v.path) {
        target = resolver.resolve(*v.path, *slot.scope, slot.holder);
        if (!target) {
            log::warn("{}: {}: reference '{}' does not resolve; left empty", slot.scope->file, v.place, *v.path);
        }
    }
    // The value stays empty when there is no path or the target was not found, and it is still
    // written below, so the field is cleared rather than left as it was.
    Value value;
    if (slot.type->kind == TypeDesc::Kind::ComponentRef) {
        Component* c = target ? slot.type->findOn(target) : nullptr;
        if (target && !c) {
            log::warn("{}: {}: '{}' has no component of the type the field holds; left empty", slot.scope->file,
                      v.place, *v.path);
        }
        if (c) value = c;
    } else if (target) {
        value = target;
    }
    // A property goes through its setter on the owner; a plain field is written straight to its
    // storage. A type without a write function counts as a failure and is logged.
    const bool ok = slot.property ? slot.property->set(slot.owner, value)
                                  : (slot.type->write && slot.type->write(slot.address, value));
    if (!ok) {
        log::warn("{}: {}: the field did not take the reference '{}'", slot.scope->file, v.place, v.path.value_or(""));
    }
}

std::vector<GameObject*> TreeBuilder::finish() {
    std::vector<GameObject*> roots;
    // Raw pointers are taken now because roots_ gives up its ownership below; the same list serves
    // the resolver as pending roots and the caller as the result.
    for (const auto& r : roots_) roots.push_back(r.get());

    std::vector<ReferenceSlot> refs;
    // All plans run before the first reference is wired, so a setter called with a reference finds
    // the plain fields of the whole batch written.
    for (Job& job : jobs_) job.plan.write(static_cast<void*>(job.component), *job.holder, refs);

    std::vector<const Scene*> scenes{&scene_};
    if (Runtime* rt = Runtime::currentOrNull()) {
        for (const Scene* s : rt->scenes().loadedScenes()) {
            // The target scene is already first in the list, so it is not added twice.
            if (s != &scene_) scenes.push_back(s);
        }
    }
    const PathResolver resolver(std::move(scenes), &scene_, parent_, roots);
    for (const ReferenceSlot& slot : refs) wire(slot, resolver);

    for (auto& r : roots_) {
        if (parent_) {
            parent_->adopt(std::move(r));
        } else {
            scene_.adoptRoot(std::move(r));
        }
    }
    roots_.clear();
    return roots;
}

}  // namespace engine
