#include "story/chapter4/DoorSlamTrigger.hpp"

namespace nw {

void DoorSlamTrigger::act() {
    // Only "close": the door swings back to rest whatever opened it.
    _animator->setBool("close", true);
    const Slam s = slam();
    if (s.sound) (*s.sound)->play();
    if (s.light && *s.light) destroy(**s.light);
    if (s.barrier) (*s.barrier)->setActive(true);
}

}  // namespace nw
