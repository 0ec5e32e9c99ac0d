#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Axes follow the game's convention: +x right, +y up, +z forward; Euler angles in degrees,
// applied roll (z), then pitch (x), then yaw (y), each read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nw {

class GameObject;

enum class Space { Self, World };

class Transform final {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(glm::vec3 p);
    void setLocalRotation(glm::quat q);
    void setLocalScale(glm::vec3 s);

    glm::vec3 position() const;
    glm::quat rotation() const;
    void setPosition(glm::vec3 p);
    void setRotation(glm::quat q);

    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    // Rotate by Euler degrees, about the object's own axes (Self) or the world's.
    void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    void translate(glm::vec3 delta) { setPosition(position() + delta); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorld() const;
    // Bumped whenever this transform or an ancestor changes; lets caches (collider bounds) stay valid.
    unsigned version() const;

    GameObject& gameObject() const { return owner_; }

    static glm::quat fromEuler(glm::vec3 degrees);
    static glm::vec3 toEuler(glm::quat q);

private:
    void changed();

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    mutable unsigned version_ = 1;
    int firstCollider_ = -1;  // the scene's physics' first collider on this object: it hears of each change
    friend class GameObject;
    friend class Physics;
};

}  // namespace nw
