/*
 * Counts down from 11.3, putting the two thoughts 3 and 6 seconds in.
 */
#include "story/chapter1/Despertar.hpp"

namespace nw {

const WakeUpScript Despertar::kScript{
    11.3f, 8.3f, 5.3f, false, TextId::TerribleHeadache, TextId::TakeMyPills};

void Despertar::End() {
    HandOver(panel);
}

}  // namespace nw
