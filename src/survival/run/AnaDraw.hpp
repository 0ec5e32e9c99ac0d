#pragma once
// What waits behind a room's door, drawn by difficulty: Explore only the teddy bear; Normal 30 % seated
// Ana, 30 % standing Ana with the teddy, 40 % the teddy; Difficult half seated, half standing.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"

namespace nw {

// The four objects of one place, all placed inactive.
struct AnaDrawObjects {
    Ref<GameObject> anaSentada, anaLevantada, osito_cabeza, osito_cuerpo;
};

void AnaDraw(RandomSource& random, std::int32_t gameMode, const AnaDrawObjects& place);

// A standing Ana that comes with a chance: always in Difficult, `normalChance` in Normal, never in
// Explore or any other mode.
bool AnaAppears(RandomSource& random, std::int32_t gameMode, float normalChance);

}  // namespace nw
