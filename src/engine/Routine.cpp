/*
 * Turns a relative delay into an absolute game-time deadline in the promise; without an owner, the
 * clock reads 0.
 */
#include "engine/Routine.hpp"

#include "engine/Component.hpp"
#include "engine/Engine.hpp"

namespace nw {

void WaitSeconds::await_suspend(Routine::Handle h) const {
    const Component* owner = h.promise().owner;
    const double now = owner ? owner->engine().time().time() : 0.0;
    h.promise().wait = {RoutineWait::Kind::Until, now + seconds, {}};
}

}  // namespace nw
