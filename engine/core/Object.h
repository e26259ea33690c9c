#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene: game objects and their components.
// Every object carries a lifetime token; a Ref watches that token, so a reference
// held across frames reads as empty once its target is gone instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // True from the moment destruction was requested to take effect (the object
    // is then detached and inert, and freed at the end of the frame).
    bool isDestroyed() const { return destroyed_; }

    std::weak_ptr<void> lifetime() const { return token_; }

protected:
    void markDestroyed() { destroyed_ = true; }
    friend class SceneGraph;
    friend class Runtime;

private:
    uint64_t id_;
    std::string name_;
    bool destroyed_ = false;
    std::shared_ptr<char> token_;
};

}  // namespace engine
