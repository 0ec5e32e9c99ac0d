#pragma once
// A loaded scene: its objects in creation order and the per-frame passes over them.
//
// Destroy is deferred: destroy() only marks, and flushDestroyed() — called once at the end of the
// frame — removes what was marked. Components may destroy anything at any time (themselves, the
// object they are iterating over) without invalidating the pass that is running.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/Routine.hpp"

namespace nw {

class Engine;
class Camera;

class Scene final {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    Physics& physics() { return physics_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject& object);
    void destroy(Component& component);

    // The objects in creation order, destroyed ones excluded once flushed.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Lookups for tools and tests (components get references from the scene builder instead).
    GameObject* find(const std::string& nameOrComponentType) const;
    GameObject* findActive(const std::string& nameOrComponentType) const;
    GameObject* findWithTag(const std::string& tag) const;
    template <class T>
    T* findComponent() const;  // first component of that kind, on active or inactive objects

    bool loaded() const { return loaded_; }
    // Every camera of the scene, in creation order (active or not).
    std::vector<Camera*> cameras() const;

    // Frame passes, called by the engine in this order.
    // After the builder wired the scene: logs each required reference left unset, then awake + onEnable
    // for everything active.
    void load();
    // With `paused`, only components that run while paused take part; the others wait, untouched.
    void runStarts(bool paused = false);
    void runPhysicsStep(float dt);
    void runUpdates(bool paused = false);
    void runRoutines(bool paused = false);
    void runLateUpdates(bool paused = false);
    void runPostRender(GameObject& cameraObject);
    void flushDestroyed();

    // Engine bookkeeping used by GameObject and Component.
    void registerComponent(Component& c);
    void activate(Component& c);    // object became active in hierarchy
    void deactivate(Component& c);  // object left the hierarchy's active set
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(Component& owner);
    void stopRoutinesOf(GameObject& object);
    unsigned long nextSequence() { return ++sequence_; }
    void noteQuiet() { quietPending_ = true; }

private:
    struct RoutineSlot {
        Ref<Component> owner;
        Routine::Handle handle;
        unsigned long startedFrame = 0;
    };
    void checkWiring();                     // a builder fault: one log line per unset required Ref
    bool resumeRoutine(RoutineSlot& slot);  // false: finished or failed
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    std::vector<Component*> pendingStart_;
    std::vector<RoutineSlot> routines_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Physics physics_;
    unsigned long sequence_ = 0;
    bool loaded_ = false;
    bool tearingDown_ = false;
    bool quietPending_ = false;  // some component turned out not to override update/lateUpdate
};

template <class T>
T* Scene::findComponent() const {
    for (const auto& o : objects_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace nw
