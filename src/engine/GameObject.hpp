/*
 * Ties one object of the scene tree to its parent, children, transform and components. Components
 * are owned here, while parent and children are plain pointers that setParent keeps matched on
 * both sides. Adding a component goes through attach, and the lookups walk the components in the
 * order they were added, passing over those marked for destruction.
 */
#pragma once
// A scene object: a name, a tag, an active flag, a parent, a transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Transform.hpp"

namespace nw {

class Scene;

class GameObject final : public Trackable {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs awake (first time) and onEnable for the subtree that becomes active, inside this call.
    void setActive(bool on);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent, bool keepWorldPosition = false);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren() const;  // self first, then children depth first; active or not
    // Unlike the lookups, this list still includes components marked for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool markedForDestroy() const { return destroyMarked_; }
    unsigned long sequence() const { return sequence_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void refreshHierarchy(bool parentActive);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    // The object's own switch; it can be true while activeInHierarchy_ is false because a parent
    // is off.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until the scene loads
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    // Declared after transform_, so the components are destroyed first, while the transform still
    // exists.
    std::vector<std::unique_ptr<Component>> components_;
    bool destroyMarked_ = false;
    unsigned long sequence_ = 0;
};

// The constructor of T runs before the component has an owner. On an active object in a loaded
// scene, activation happens before this returns, so settings made through the returned reference
// come after it.
template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
}

// The cast also matches a base class of the component, so the first one added that fits T wins;
// null if none does.
template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->markedForDestroy())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// With children A and B, a match anywhere below A is found before one on B itself.
template <class T>
T* GameObject::getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (GameObject* child : children_)
        if (T* t = child->getComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace nw
