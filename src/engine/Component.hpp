#pragma once
// The engine boundary for game components. Each hook's contract in one line; every hook runs inside
// the engine's guard, so an exception ends that call only and becomes one log line.
#include <glm/glm.hpp>
#include <string>

#include "engine/Ref.hpp"
#include "engine/References.hpp"
#include "engine/Routine.hpp"

namespace nw {

class GameObject;
class Scene;
class Engine;
class Transform;
class Collider;

struct PointerEvent {
    int pointerId = -1;        // finger id of a touch; negative for the mouse
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
};

class Component : public Trackable {
public:
    ~Component() override;

    // --- hooks (override what the behaviour needs) ---
    virtual void awake() {}      // once, the first time the object is active in the hierarchy
    virtual void onEnable() {}   // at each activation (object active in hierarchy and component enabled)
    virtual void onDisable() {}  // at each deactivation, and before destruction of an active component
    virtual void start() {}      // once, before the first update, in the frame after creation
    virtual void update();       // every frame while active; only overriding components are called
    virtual void lateUpdate();   // every frame after routines; only overriding components are called
    virtual void onTriggerEnter(Collider& /*other*/) {}       // an overlap with a trigger volume began
    virtual void onTriggerStay(Collider& /*other*/) {}        // every physics step while it lasts
    virtual void onTriggerExit(Collider& /*other*/) {}        // it ended by movement
    virtual bool handlesPointer() const { return false; }     // true: a UI hit test may stop here
    virtual void onPointerDown(const PointerEvent& /*e*/) {}  // pressed on this element
    virtual void onPointerUp(const PointerEvent& /*e*/) {}    // the pointer that pressed it lifted
    virtual void onPostRender() {}  // after the camera on this object rendered the frame
    virtual void onDestroy() {}     // once, at the end of the frame the component or object is destroyed
    virtual void references(References& /*r*/) const {}  // at load, before awake: Refs the builder sets
    // true: starts, updates and routines go on while the game is paused (the pause screens)
    virtual bool runsWhilePaused() const { return false; }

    // --- the surface a component may use ---
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    float deltaTime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Deferred to the end of the frame; Refs read null afterwards.
    void destroy(GameObject& object) const;
    void destroy(Component& component) const;
    void destroySelf() { destroy(*this); }

    // Unqualified class name, for log lines and the scenario runner's lookups.
    std::string typeName() const;

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool markedForDestroy() const { return destroyMarked_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    unsigned long sequence_ = 0;  // creation order
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable delivered without a matching onDisable
    bool destroyMarked_ = false;
    bool destroyedCalled_ = false;
    bool noUpdate_ = false;  // base update ran: the class does not think every frame
    bool noLateUpdate_ = false;
};

}  // namespace nw
