#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. The axes
// follow the game's convention: +Y up, +Z forward, +X right; Euler angles are degrees
// applied Z, then X, then Y (roll, pitch, yaw).
//
// The world values are kept once worked out, as physics, traffic and drawing read them
// many times a frame through deep hierarchies; a change to an object's local values or
// to its parent marks its whole subtree stale. A kept value is the very one the full
// computation gives: each is worked out from its parent's kept value in the same way.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        invalidate();
    }
    void setLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        invalidate();
    }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        invalidate();
    }
    glm::vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& deg) {
        localRotation_ = fromEuler(deg);
        invalidate();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return toEuler(rotation()); }
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& r);
    void setEulerAngles(const glm::vec3& deg) { setRotation(fromEuler(deg)); }
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
        setPosition(p);
        setRotation(r);
    }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorld() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Turns to face a world point, keeping +Y as up.
    void lookAt(const glm::vec3& target);

    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& q);

    GameObject& gameObject() const { return owner_; }

    // The object's parent changed: its world values, and its subtree's, are stale.
    void parentChanged() { invalidate(); }

    // Changes whenever the world values (position, rotation, scale) may have changed:
    // a move, turn or rescale of this object or of any ancestor, or a new parent. One
    // who noted it after reading the world values can skip them while it stays the same.
    uint64_t worldVersion() const { return version_; }

private:
    enum Stale : uint8_t { kMatrix = 1, kInverse = 2, kPosition = 4, kRotation = 8, kScale = 16, kAll = 31 };

    // Marks this transform and its subtree stale. A subtree under a wholly stale
    // transform is wholly stale already, so the walk stops there.
    void invalidate();
    const glm::mat4& worldMatrix() const;
    const glm::mat4& worldInverse() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    mutable uint8_t stale_ = kAll;
    // Bumped whenever the transform turns wholly stale; a wholly stale one has not been
    // read since, so a reader's noted version is behind already.
    uint64_t version_ = 1;
    mutable glm::mat4 matrix_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::vec3 position_{0.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 scale_{1.0f};
};

}  // namespace engine
