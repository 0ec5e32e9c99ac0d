/*
 * Draws once to place the flashlight in one of three rooms, activates that room's model and
 * destroys the models and take buttons of the other two. It logs the outcome and then destroys its
 * own object, as its work is done.
 */
#include "survival/run/GeneradorLinterna.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void GeneradorLinterna::start() {
    const float r = engine().random().value();
    const std::string prob = SaveFile::formatDecimal(r);
    // The bounds are cumulative, giving shares of 0.4, 0.3 and 0.3. A draw of 0.55 fails this
    // test, passes the one below 0.7 and picks the storage room.
    if (r < 0.4f) {
        linterna_banio->setActive(true);
        // The list holds pointers to the references, hence the double dereference to reach each
        // object.
        for (auto* o : {&button_take_linterna_trastero, &button_take_linterna_cocina, &linterna_trastero,
                        &linterna_cocina})
            destroy(**o);
        engine().log().write("La linterna esta en el banio. Prob: " + prob);
    } else if (r < 0.7f) {
        linterna_trastero->setActive(true);
        for (auto* o :
             {&button_take_linterna_banio, &button_take_linterna_cocina, &linterna_banio, &linterna_cocina})
            destroy(**o);
        engine().log().write("La linterna esta en el trastero. Prob: " + prob);
    } else {
        linterna_cocina->setActive(true);
        for (auto* o : {&button_take_linterna_banio, &button_take_linterna_trastero, &linterna_banio,
                        &linterna_trastero})
            destroy(**o);
        engine().log().write("La linterna esta en la cocina. Prob: " + prob);
    }
    destroy(gameObject());
}

}  // namespace nw
