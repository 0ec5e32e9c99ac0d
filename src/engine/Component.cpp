/*
 * Gives components their access to the engine, mostly by forwarding through the owning object to
 * its scene. The owner must therefore be set before any of these calls is made. Enabling and
 * disabling deliver their hooks at once, but only on an active object in a loaded scene.
 */
#include "engine/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace nw {

Component::~Component() = default;

// The base hooks mark the class as one that does not think every frame; the scene drops it from
// its lists at the next flush, so only overriding components cost anything per frame.
void Component::update() {
    noUpdate_ = true;
    scene().noteQuiet();
}
void Component::lateUpdate() {
    noLateUpdate_ = true;
    scene().noteQuiet();
}

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }
float Component::deltaTime() const { return engine().time().deltaTime(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Here only the flag changes: no hook is due while the object is inactive or the scene is
    // still being built.
    if (!owner_->activeInHierarchy() || !scene().loaded()) return;
    if (on)
        scene().activate(*this);
    else if (enabledCalled_) {
        // Cleared before the hook runs, so the flag is already right if the hook throws or calls
        // setEnabled() itself.
        enabledCalled_ = false;
        engine().guard("onDisable", this, [&] { onDisable(); });
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::startRoutine(Routine routine) { scene().startRoutine(*this, std::move(routine)); }
void Component::stopAllRoutines() { scene().stopRoutines(*this); }

void Component::destroy(GameObject& object) const { object.scene().destroy(object); }
void Component::destroy(Component& component) const { component.scene().destroy(component); }

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Keeps what follows the last scope mark: nw::Joystick becomes Joystick.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

}  // namespace nw
