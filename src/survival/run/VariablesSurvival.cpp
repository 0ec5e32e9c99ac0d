#include "survival/run/VariablesSurvival.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void VariablesSurvival::Load() {
    engine().log().write(engine().paths().persistentData);
    language = SaveFile(engine().paths().persistent("/save.txt")).readInt(0);
}

void VariablesSurvival::LoadGameMode() {
    gameMode = SaveFile(engine().paths().persistent("/survival.txt")).readInt(0);
}

void VariablesSurvival::start() {
    Load();
    LoadGameMode();
    headache = llamada = linterna = sed = 0;
    llave_dormitorio = llave_trastero = llave_salon = llave_sotano = llave_principal = llave_desvan = 0;
    if (gameMode != 0) generadorEventos->setActive(true);
}

}  // namespace nw
