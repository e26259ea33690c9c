/*
 * Answers questions about the tree a spec will make by following placements into their templates
 * at each step. The object pointers it returns point into the specs and are valid only as long as
 * those live.
 */
#include "engine/content/ObjectSpecTree.h"

#include "engine/content/ObjectSpec.h"
#include "engine/content/TemplateSpec.h"

namespace engine {

// Follows nested placements until one gives a name; the static empty string lets a reference be
// returned when none does.
const std::string& ObjectSpecTree::nameOf(const ObjectSpec& spec) {
    if (spec.name) return *spec.name;
    if (spec.placed) return nameOf(spec.placed->root);
    static const std::string none;
    return none;
}

std::vector<const ObjectSpec*> ObjectSpecTree::childrenOf(const ObjectSpec& spec) {
    std::vector<const ObjectSpec*> out;
    if (spec.placed) out = childrenOf(spec.placed->root);
    for (const auto& c : spec.children) out.push_back(&c);
    return out;
}

std::vector<const ComponentType*> ObjectSpecTree::componentsOf(const ObjectSpec& spec) {
    if (spec.placed) return componentsOf(spec.placed->root);
    std::vector<const ComponentType*> out;
    for (const auto& c : spec.components) out.push_back(c.type);
    return out;
}

const ObjectSpec* ObjectSpecTree::find(const ObjectSpec& from, std::string_view path) {
    const ObjectSpec* cur = &from;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // For "A//B/" the parts are "A", an empty one and "B"; the empty one is skipped, so the
        // result equals that of "A/B".
        if (part.empty() || part == ".") continue;
        const ObjectSpec* next = nullptr;
        for (const ObjectSpec* c : childrenOf(*cur)) {
            if (nameOf(*c) == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

}  // namespace engine
