#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// Game code makes objects from templates and copies of live objects through these, with
// the run's content loader. They fail soft, as the game does: a template that cannot be
// read, or no loader, is logged and gives null.

// A copy of template `templateName` under `parent` (null: a root of the active scene),
// with the template's own local pose.
GameObject* instantiate(const std::string& templateName, GameObject* parent = nullptr);
// The same, with the copy's root at a world position and rotation before it comes to life.
GameObject* instantiate(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent = nullptr);
// A copy of a live object tree (see ContentLoader::clone), keeping its local pose.
GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
