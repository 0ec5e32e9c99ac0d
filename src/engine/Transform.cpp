/*
 * Keeps position, rotation and scale relative to the parent and derives world values on demand.
 * The local setters end in changed(), which marks the whole subtree stale; localToWorld() then
 * rebuilds a matrix when it is next read, asking the parent first. World setters convert into the
 * parent's space and go through the local ones.
 */
#include "engine/Transform.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace nw {

namespace {
// Maps any angle into 0 up to 359.9995: -90 becomes 270, 370 becomes 10, and 359.9996 becomes 0.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Keep tiny negative rounding from reading as 360.
    if (d >= 359.9995f) d = 0.0f;
    return d;
}
}  // namespace

// Rotates about Z first, then X, then Y. toEuler() must extract in the same order or angles won't
// survive a round trip.
glm::quat Transform::fromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 Transform::toEuler(glm::quat q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

// Doesn't stop at an already dirty transform, so the version rises with every change and physics
// hears of each one.
void Transform::changed() {
    dirty_ = true;
    ++version_;
    if (firstCollider_ >= 0) owner_.scene().physics().noteMoved(*this);
    for (GameObject* child : owner_.children()) child->transform().changed();
}

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    changed();
}
void Transform::setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    changed();
}
void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    changed();
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: unrotated, with scale 2 and
        // position x = 1, a local x of 1 lands at 3.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        GameObject* parent = owner_.parent();
        world_ = parent ? parent->transform().localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

unsigned Transform::version() const { return version_; }

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
    GameObject* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

// The parent's matrix must be invertible, so no scale above this object may be zero.
void Transform::setPosition(glm::vec3 p) {
    GameObject* parent = owner_.parent();
    if (parent)
        setLocalPosition(glm::vec3(glm::inverse(parent->transform().localToWorld()) * glm::vec4(p, 1.0f)));
    else
        setLocalPosition(p);
}

void Transform::setRotation(glm::quat q) {
    GameObject* parent = owner_.parent();
    setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 d) { setRotation(fromEuler(d)); }
glm::vec3 Transform::localEulerAngles() const { return toEuler(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 d) { setLocalRotation(fromEuler(d)); }

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
    const glm::quat q = fromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
    // The axis may have any length except zero, which can't be normalized.
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

}  // namespace nw
