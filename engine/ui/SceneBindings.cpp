/*
 * Checks a scene's event wiring without firing anything. It walks the object tree with an explicit
 * stack, finds binding lists through each component's type description, and asks every binding in
 * them for its problem.
 */
#include "engine/ui/SceneBindings.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeDesc.h"
#include "engine/ui/Binding.h"

namespace engine {

namespace {

int checkComponent(Component& c, const GameObject& owner) {
    const ComponentType* type = Registry::instance().typeOf(c);
    if (!type) return 0;
    // Field types are compared by descriptor address, so a field is found only if registered with
    // this same descriptor, as addEventField does.
    const TypeDesc* bindingList = &typeDescOf<std::vector<Binding>>();
    int found = 0;
    for (const FieldInfo& f : type->desc.fields) {
        if (f.type != bindingList || !f.address) continue;
        const auto& bindings = *static_cast<const std::vector<Binding>*>(f.address(&c));
        for (const Binding& b : bindings) {
            // A null answer means the binding has no problem to report.
            if (const char* why = b.problem()) {
                log::warn("UI binding '{}' of {}.{} on '{}' will not run: {}", b.method, type->name, f.name,
                          owner.path(), why);
                ++found;
            }
        }
    }
    return found;
}

}  // namespace

int warnUnresolvedBindings(const Scene& scene) {
    int found = 0;
    std::vector<const GameObject*> open;
    for (const auto& root : scene.roots()) open.push_back(root.get());
    while (!open.empty()) {
        // The last pushed object comes first, so warnings do not follow scene order.
        const GameObject* o = open.back();
        open.pop_back();
        for (const auto& c : o->components()) {
            if (!c->isDestroyed()) found += checkComponent(*c, *o);
        }
        for (const auto& child : o->children()) open.push_back(child.get());
    }
    return found;
}

}  // namespace engine
