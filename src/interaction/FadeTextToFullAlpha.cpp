/*
 * Runs as a coroutine, one step per frame: with t at 0.5, a 0.02 second frame adds 0.04.
 */
#include "interaction/FadeTextToFullAlpha.hpp"

#include "engine/Engine.hpp"

namespace nw {

Routine FadeTextToFullAlpha(float t, Ref<Text> i) {
    i->color.a = 0.0f;
    while (i->color.a < 1.0f) {
        i->color.a = i->color.a + i->engine().time().deltaTime() / t;
        co_await nextFrame();
    }
}

}  // namespace nw
