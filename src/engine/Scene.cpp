/*
 * Drives a scene's objects from creation through activation, start, per-frame passes and removal.
 * Registering a component puts it in the update, late-update and pending-start lists as a raw
 * pointer, so deletion waits for flushDestroyed(), which clears those lists before freeing
 * anything. Flags on each component record which hooks have run, and they are set before the hook
 * is called, so re-entry can't run it twice. Hooks run through the engine's guard. A stopped
 * routine just loses its slot's owner; its coroutine frame is destroyed later, when no routine is
 * executing.
 */
#include "engine/Scene.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/Engine.hpp"
#include "engine/Render.hpp"

namespace nw {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// All onDisable hooks run before the first onDestroy, so a component being disabled can still
// reach others that haven't been torn down. tearingDown_ makes destroy() ignore requests from
// these hooks, since everything is going anyway.
Scene::~Scene() {
    // Unloading: everything active is disabled and every awoken component hears onDestroy.
    tearingDown_ = true;
    for (auto& o : objects_)
        for (auto& c : o->components_) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                engine_.guard("onDisable", c.get(), [&] { c->onDisable(); });
            }
        }
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyedCalled_) {
                c->destroyedCalled_ = true;
                engine_.guard("onDestroy", c.get(), [&] { c->onDestroy(); });
            }
    // Destroying a suspended coroutine runs the destructors of its locals, so this comes while the
    // components they may refer to still exist.
    for (auto& slot : routines_)
        if (slot.handle) slot.handle.destroy();
    routines_.clear();
    // Children reference parents only through raw pointers; drop the tree links before deleting.
    for (auto& o : objects_) {
        o->children_.clear();
        o->parent_ = nullptr;
    }
    objects_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    // Objects and components draw from the same counter, so their sequence numbers give one
    // creation order across both.
    ref.sequence_ = nextSequence();
    objects_.push_back(std::move(obj));
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
    }
    // The parent link must be in place first. Before load() nothing is activated here; load() does
    // it for the whole tree once wiring is complete. Later objects take their parent's active
    // state at once, and a root counts its missing parent as active.
    if (loaded_) ref.refreshHierarchy(parent ? parent->activeInHierarchy() : true);
    return ref;
}

// The mark keeps an object from being queued twice. Its children get their own marks only when
// destroyNow() walks down to them.
void Scene::destroy(GameObject& object) {
    if (object.destroyMarked_ || tearingDown_) return;
    object.destroyMarked_ = true;
    destroyObjects_.push_back(Ref<GameObject>(object));
}

void Scene::destroy(Component& component) {
    if (component.destroyMarked_ || tearingDown_) return;
    component.destroyMarked_ = true;
    destroyComponents_.push_back(Ref<Component>(component));
}

namespace {
bool matches(const GameObject& o, const std::string& key) {
    if (o.markedForDestroy()) return false;
    if (o.name() == key) return true;
    return false;
}
bool carries(const GameObject& o, const std::string& key) {
    if (o.markedForDestroy()) return false;
    for (const auto& c : o.components())
        if (!c->markedForDestroy() && c->typeName() == key) return true;
    return false;
}
}  // namespace

// Names win over component types across the whole scene: with the key "Door", an object named Door
// is returned even if an older object carries a Door component. Within each pass the oldest match
// wins, and inactive objects count.
GameObject* Scene::find(const std::string& key) const {
    for (const auto& o : objects_)
        if (matches(*o, key)) return o.get();
    for (const auto& o : objects_)
        if (carries(*o, key)) return o.get();
    return nullptr;
}

GameObject* Scene::findActive(const std::string& key) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && matches(*o, key)) return o.get();
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && carries(*o, key)) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    for (const auto& o : objects_)
        if (!o->markedForDestroy() && o->tag() == tag) return o.get();
    return nullptr;
}

// Call this only once the component is fully constructed: the dynamic_casts can't see a derived
// type while a base constructor is still running.
void Scene::registerComponent(Component& c) {
    c.sequence_ = nextSequence();
    updateList_.push_back(&c);
    lateList_.push_back(&c);
    pendingStart_.push_back(&c);
    if (auto* col = dynamic_cast<Collider*>(&c)) physics_.add(*col);
    if (auto* cam = dynamic_cast<Camera*>(&c)) cameras_.emplace_back(cam);
}

// Entries stay in cameras_ for the scene's life, so null references and cameras marked for
// destruction are filtered out on each call.
std::vector<Camera*> Scene::cameras() const {
    std::vector<Camera*> out;
    for (const auto& ref : cameras_)
        if (Camera* c = ref.get(); c && !c->markedForDestroy()) out.push_back(c);
    return out;
}

void Scene::load() {
    checkWiring();
    // Set before the loop so that objects created by an awake hook are activated by createObject()
    // straight away. The loop indexes and rereads the size because such creation can reallocate
    // objects_.
    loaded_ = true;
    // Roots first, in creation order; each activation walks its own subtree.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.parent_) o.refreshHierarchy(true);
    }
}

// Runs before any awake, so a missing reference is logged ahead of the trouble it may cause.
// Inactive objects are checked too, and a warning doesn't stop the load.
void Scene::checkWiring() {
    References refs;  // one list reused for every component
    for (const auto& o : objects_)
        for (const auto& c : o->components_) {
            refs.clear();
            engine_.guard("references", c.get(), [&] { c->references(refs); });
            for (const References::Entry& e : refs.entries())
                if (e.required && !e.set)
                    engine_.log().warning("wiring: scene " + name_ + ", object " + o->name() +
                                          ", component " + c->typeName() + ": required reference \"" +
                                          e.field + "\" is not set");
        }
}

// A component awakes once, the first time its object is active, even if the component itself is
// disabled. onEnable runs each time it becomes active and enabled, paired with onDisable through
// enabledCalled_.
void Scene::activate(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        engine_.guard("awake", &c, [&] { c.awake(); });
        // awake may have deactivated the object or destroyed the component; onEnable must not
        // follow then.
        if (!c.owner_->activeInHierarchy() || c.destroyMarked_) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        engine_.guard("onEnable", &c, [&] { c.onEnable(); });
    }
}

void Scene::deactivate(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        engine_.guard("onDisable", &c, [&] { c.onDisable(); });
    }
}

void Scene::runStarts(bool paused) {
    if (pendingStart_.empty()) return;
    std::vector<Component*> due;
    // Taking the list first lets the loop put waiting components back into pendingStart_.
    // Components registered by a start hook land there as well, and get their turn in the next
    // call instead of this one.
    due.swap(pendingStart_);
    for (std::size_t i = 0; i < due.size(); ++i) {
        Component* c = due[i];
        // Dropped from the list for good: already started, or about to be removed.
        if (c->started_ || c->destroyMarked_) continue;
        if (!c->awoken_ || !c->isActiveAndEnabled() || (paused && !c->runsWhilePaused())) {
            pendingStart_.push_back(c);  // starts once it is first active and enabled (and the game runs)
            continue;
        }
        c->started_ = true;
        engine_.guard("start", c, [&] { c->start(); });
    }
}

void Scene::runPhysicsStep(float) {
    physics_.step();
}

void Scene::runUpdates(bool paused) {
    // The count is fixed up front, so components added by an update are left for a later frame.
    // Indexing stays valid when such an addition reallocates the list, and nothing is erased from
    // it before flushDestroyed().
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        // enabledCalled_ is exactly "active in the hierarchy and enabled", without touching the object.
        if (c->noUpdate_ || !c->started_ || c->destroyMarked_ || !c->enabledCalled_) continue;
        if (paused && !c->runsWhilePaused()) continue;
        engine_.guard("update", c, [&] { c->update(); });
    }
}

void Scene::runLateUpdates(bool paused) {
    const std::size_t n = lateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = lateList_[i];
        if (c->noLateUpdate_ || !c->started_ || c->destroyMarked_ || !c->enabledCalled_) continue;
        if (paused && !c->runsWhilePaused()) continue;
        engine_.guard("lateUpdate", c, [&] { c->lateUpdate(); });
    }
}

// Unlike the update passes, this one tests neither started_ nor the pause, so a component can get
// onPostRender before its start. The size is reread, so components added by a hook are reached as
// well.
void Scene::runPostRender(GameObject& cameraObject) {
    for (std::size_t i = 0; i < cameraObject.components_.size(); ++i) {
        Component* c = cameraObject.components_[i].get();
        if (c->destroyMarked_ || !c->isActiveAndEnabled()) continue;
        engine_.guard("onPostRender", c, [&] { c->onPostRender(); });
    }
}

// Takes over the coroutine: from release() on, the scene must destroy the handle, including when
// the start is refused.
void Scene::startRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!owner.owner_->activeInHierarchy() || owner.destroyMarked_) {
        engine_.log().warning("Coroutine couldn't be started because " + owner.owner_->name() +
                              " is inactive");
        h.destroy();
        return;
    }
    // Needed before the first resume, because WaitSeconds reads the owner's clock. The slot is
    // also added first, so that the first step can already be stopped through stopRoutines().
    h.promise().owner = &owner;
    routines_.push_back({Ref<Component>(owner), h, engine_.time().frameCount()});
    // The first step runs now, inside the caller.
    bool alive = engine_.guard("routine", &owner, [&] { h.resume(); });
    // The promise stores an exception thrown in the coroutine body, so resume() returns normally.
    // Rethrowing it inside guard reports it like a failure in any other hook.
    if (alive && h.promise().error) {
        std::exception_ptr err = h.promise().error;
        engine_.guard("routine", &owner, [&] { std::rethrow_exception(err); });
        alive = false;
    }
    if (!alive || h.done()) {
        // Searched by handle because the first step may have started more routines and moved the
        // slots. The frame isn't destroyed here, since this call may come from inside
        // runRoutines().
        for (auto& slot : routines_)
            if (slot.handle == h) slot.owner = Ref<Component>();  // reaped at the next safe point
    }
}

// Only clears the owner: a routine may stop itself, and destroying a coroutine while it runs is
// undefined behaviour.
void Scene::stopRoutines(Component& owner) {
    for (auto& slot : routines_)
        if (slot.owner.get() == &owner) slot.owner = Ref<Component>();
}

void Scene::stopRoutinesOf(GameObject& object) {
    for (auto& slot : routines_)
        if (Component* c = slot.owner.get(); c && c->owner_ == &object) slot.owner = Ref<Component>();
}

// Returns true to keep the routine, whether it is still waiting or suspended again. Losing the
// owner or its active state ends it without another step.
bool Scene::resumeRoutine(RoutineSlot& slot) {
    Component* owner = slot.owner.get();
    if (!owner || owner->destroyMarked_ || !owner->owner_->activeInHierarchy()) return false;
    Routine::Handle h = slot.handle;
    RoutineWait& wait = h.promise().wait;
    bool ready = false;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            ready = true;
            break;
        case RoutineWait::Kind::Until:
            // The small tolerance absorbs rounding in the summed frame times: for a wake time of
            // 2.0, a clock at 1.9999999995 is ready, while 1.99 still waits.
            ready = engine_.time().time() + 1e-9 >= wait.wakeTime;
            break;
        case RoutineWait::Kind::While: {
            bool still = true;
            if (!engine_.guard("routine wait", owner, [&] { still = wait.predicate(); })) return false;
            ready = !still;
            break;
        }
    }
    if (!ready) return true;
    if (!engine_.guard("routine", owner, [&] { h.resume(); })) return false;
    if (h.promise().error) {
        std::exception_ptr err = h.promise().error;
        engine_.guard("routine", owner, [&] { std::rethrow_exception(err); });
        return false;
    }
    return !h.done();
}

void Scene::runRoutines(bool paused) {
    const unsigned long frame = engine_.time().frameCount();
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!routines_[i].owner) continue;
        if (paused && !routines_[i].owner->runsWhilePaused()) continue;
        // A routine started in frame 7 has startedFrame 7 and is first resumed here in frame 8.
        if (routines_[i].startedFrame >= frame) continue;  // set up this frame: resumes next frame
        // Works on a copy because the resumed step may start routines and reallocate routines_. If
        // the step stops its own routine, the owner cleared in the real slot stays cleared.
        RoutineSlot slot = routines_[i];
        if (!resumeRoutine(slot)) routines_[i].owner = Ref<Component>();
    }
    // Reap finished and stopped routines; nothing is executing now.
    auto dead = std::remove_if(routines_.begin(), routines_.end(), [](RoutineSlot& s) {
        if (s.owner) return false;
        s.handle.destroy();
        return true;
    });
    routines_.erase(dead, routines_.end());
}

// A component that never awoke gets no onDestroy. The flags also cover a component reached twice,
// once by itself and once through its object.
void Scene::destroyComponentNow(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        engine_.guard("onDisable", &c, [&] { c.onDisable(); });
    }
    if (c.awoken_ && !c.destroyedCalled_) {
        c.destroyedCalled_ = true;
        engine_.guard("onDestroy", &c, [&] { c.onDestroy(); });
    }
    stopRoutines(c);
    if (auto* col = dynamic_cast<Collider*>(&c)) physics_.remove(*col);
}

void Scene::destroyNow(GameObject& object) {
    object.destroyMarked_ = true;
    // Children go first, so their onDestroy hooks run while the parent's components are still
    // intact.
    for (std::size_t i = 0; i < object.children_.size(); ++i) destroyNow(*object.children_[i]);
    stopRoutinesOf(object);
    for (auto& c : object.components_) {
        c->destroyMarked_ = true;
        destroyComponentNow(*c);
    }
}

void Scene::flushDestroyed() {
    std::unordered_set<const GameObject*> deadObjects;
    std::unordered_set<const Component*> deadComponents;
    // onDestroy hooks may destroy more; keep going until nothing is left marked.
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        // Moving the queues out lets hooks queue further destroys without disturbing these loops;
        // the next round picks them up. Whatever is left after 16 rounds waits for the next flush.
        auto objs = std::move(destroyObjects_);
        auto comps = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        for (auto& ref : comps)
            if (Component* c = ref.get(); c && !deadComponents.count(c)) {
                destroyComponentNow(*c);
                deadComponents.insert(c);
            }
        for (auto& ref : objs)
            if (GameObject* o = ref.get(); o && !deadObjects.count(o)) {
                destroyNow(*o);
                // Records the whole subtree as dead, because the lists below are filtered by these
                // sets and not by the marks.
                std::vector<GameObject*> stack{o};
                while (!stack.empty()) {
                    GameObject* g = stack.back();
                    stack.pop_back();
                    deadObjects.insert(g);
                    for (auto& c : g->components_) deadComponents.insert(c.get());
                    for (GameObject* ch : g->children_) stack.push_back(ch);
                }
            }
    }
    if (deadObjects.empty() && deadComponents.empty()) {
        // Without deaths, the lists are compacted only if noteQuiet() was called since the last
        // flush, so an ordinary frame does no filtering.
        if (!quietPending_) return;
        quietPending_ = false;
        // Drop components that turned out not to think every frame.
        auto quiet = [](Component* c) { return c->noUpdate_; };
        updateList_.erase(std::remove_if(updateList_.begin(), updateList_.end(), quiet), updateList_.end());
        auto quietLate = [](Component* c) { return c->noLateUpdate_; };
        lateList_.erase(std::remove_if(lateList_.begin(), lateList_.end(), quietLate), lateList_.end());
        return;
    }
    quietPending_ = false;
    auto gone = [&](Component* c) { return deadComponents.count(c) != 0; };
    updateList_.erase(std::remove_if(updateList_.begin(), updateList_.end(),
                                     [&](Component* c) { return gone(c) || c->noUpdate_; }),
                      updateList_.end());
    lateList_.erase(std::remove_if(lateList_.begin(), lateList_.end(),
                                   [&](Component* c) { return gone(c) || c->noLateUpdate_; }),
                    lateList_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone),
                        pendingStart_.end());
    // Reap routines whose owners are going (no routine runs during the flush).
    auto deadRoutine = std::remove_if(routines_.begin(), routines_.end(), [&](RoutineSlot& s) {
        Component* c = s.owner.get();
        // Routines stopped earlier have no owner and are reaped here as well.
        if (c && !deadComponents.count(c)) return false;
        s.handle.destroy();
        return true;
    });
    routines_.erase(deadRoutine, routines_.end());
    // Single components leave their objects; whole objects leave the scene and their parents.
    for (auto& o : objects_) {
        if (deadObjects.count(o.get())) continue;
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(),
                                [&](const auto& c) { return deadComponents.count(c.get()) != 0; }),
                 cs.end());
        auto& ch = o->children_;
        ch.erase(
            std::remove_if(ch.begin(), ch.end(), [&](GameObject* g) { return deadObjects.count(g) != 0; }),
            ch.end());
    }
    // Last, because this frees the objects: the pass lists, routines and parents' child lists must
    // have dropped their pointers by now.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const auto& o) { return deadObjects.count(o.get()) != 0; }),
                   objects_.end());
}

}  // namespace nw
