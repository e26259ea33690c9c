#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class GameObject;
class Scene;

// A content file that cannot be used: the message names the file, the place in it
// and what was expected there.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scene read and checked, ready to be built on the main thread.
class PreparedScene {
public:
    virtual ~PreparedScene() = default;
    // Creates the scene's objects in `scene`, wires their references and brings them
    // to life (awake and onEnable in file order).
    virtual void build(Scene& scene) const = 0;
};

// Where scenes and templates come from. Preparing may run on a worker thread;
// building and instantiating run on the main thread.
class ContentLoader {
public:
    virtual ~ContentLoader() = default;
    virtual std::shared_ptr<const PreparedScene> prepareScene(const std::string& name) = 0;
    virtual bool hasScene(const std::string& name) const = 0;
    // Creates a template's objects under `parent` (null: a root of the active scene).
    virtual GameObject* instantiateTemplate(const std::string& name, GameObject* parent) = 0;
    // Copies an existing object tree (references inside the copy point into the copy).
    virtual GameObject* clone(const GameObject& original, GameObject* parent) = 0;
    // A file the content names by its path inside a content folder (a piece of music),
    // from the first folder that has it; nullopt when none does.
    virtual std::optional<std::filesystem::path> findFile(const std::string& relative) const {
        (void)relative;
        return std::nullopt;
    }
};

}  // namespace engine
