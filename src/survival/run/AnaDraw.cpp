/*
 * Draws which objects of a place to activate for the given mode. It only ever activates, so
 * whatever is not drawn stays as it was placed, and a mode outside 0 to 2 activates nothing.
 */
#include "survival/run/AnaDraw.hpp"

namespace nw {

namespace {
void teddy(const AnaDrawObjects& p) {
    p.osito_cabeza->setActive(true);
    p.osito_cuerpo->setActive(true);
}
void standing(const AnaDrawObjects& p) {
    p.anaLevantada->setActive(true);
    teddy(p);
}
}  // namespace

void AnaDraw(RandomSource& random, std::int32_t gameMode, const AnaDrawObjects& place) {
    if (gameMode == 2) {
        if (random.value() < 0.5f) {
            place.anaSentada->setActive(true);
        } else {
            teddy(place);
            place.anaLevantada->setActive(true);
        }
    } else if (gameMode == 1) {
        // Two draws in sequence: 0.6 × 0.5 gives 30 % each for seated and standing, and the
        // remaining 0.4 is the teddy alone.
        if (random.value() < 0.6f) {
            if (random.value() < 0.5f)
                place.anaSentada->setActive(true);
            else
                standing(place);
        } else {
            teddy(place);
        }
    } else if (gameMode == 0) {
        teddy(place);
    }
}

bool AnaAppears(RandomSource& random, std::int32_t gameMode, float normalChance) {
    if (gameMode == 2) return true;
    // Only this mode consumes a random number. With a chance of 0.5, a draw of 0.3 brings her and
    // a draw of exactly 0.5 does not.
    if (gameMode == 1) return random.value() < normalChance;
    return false;
}

}  // namespace nw
