/*
 * Keeps an object's effective active state in step with its own flag, its parent's state and its
 * destroy mark. Changes to the flag, the parent or the component list end by having the scene
 * activate or deactivate what they affect, but only once it has loaded. Hooks run inside these
 * calls and may change the same object again.
 */
#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/Scene.hpp"

namespace nw {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (!scene_.loaded()) return;
    refreshHierarchy(parent_ ? parent_->activeInHierarchy() : true);
}

void GameObject::refreshHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyMarked_;
    if (now != activeInHierarchy_) {
        // Stored before the hooks run, so a nested call from a hook compares against the new
        // state.
        activeInHierarchy_ = now;
        if (!now) scene_.stopRoutinesOf(*this);
        // Index loop: hooks may add components to this object while we walk it.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.markedForDestroy()) continue;
            if (now)
                scene_.activate(c);
            else
                scene_.deactivate(c);
            if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call finished the job
        }
    }
    // Reads the member afresh for each child, since a child's hook may have switched this object
    // meanwhile.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshHierarchy(activeInHierarchy_);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    // The world pose must be read before the relinking below, while it still follows from the old
    // parent.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    transform_.changed();
    if (scene_.loaded()) refreshHierarchy(parent_ ? parent_->activeInHierarchy() : true);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner is set before the scene sees the component.
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_.registerComponent(ref);
    if (scene_.loaded() && activeInHierarchy_) scene_.activate(ref);
}

}  // namespace nw
