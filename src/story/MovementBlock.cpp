/*
 * Lets go of the stick each time the block is enabled.
 */
#include "story/MovementBlock.hpp"

namespace nw {

void MovementBlock::onEnable() {
    stick->release();
}

}  // namespace nw
