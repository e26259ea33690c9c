#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/ComponentSpec.h"
#include "engine/content/OverrideSpec.h"

namespace engine {

struct TemplateSpec;

// An object of a content file, checked. A placement (an object that places a template)
// has `placed` set; its name and pose values then override those of the template's root,
// and unset ones keep the root's.
struct ObjectSpec {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;  // Euler degrees
    std::optional<glm::vec3> scale;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;

    std::shared_ptr<const TemplateSpec> placed;
    std::vector<OverrideSpec> overrides;

    std::string place;
};

}  // namespace engine
