/*
 * Sets up the story state when its object is created.
 */
#include "story/Variables.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void Variables::awake() {
    Load();
    headache = vasoagua = cable = llamada = llave = linterna = 0;
    llave_principal = llave_sotano = sotanoAbierto = banio_abierto = 0;
}

// Reads only the language, so calling it again leaves the story flags alone.
void Variables::Load() {
    language = GameSave(engine().paths()).readLanguage();
}

}  // namespace nw
