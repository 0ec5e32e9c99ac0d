#include "survival/run/VariablesSurvival.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"
#include "persistence/SurvivalChoice.hpp"

namespace nw {

void VariablesSurvival::Load() {
    engine().log().write(engine().paths().persistentData);
    language = GameSave(engine().paths()).readLanguage();
}

void VariablesSurvival::LoadGameMode() {
    gameMode = SurvivalChoice(engine().paths()).readGameMode();
}

void VariablesSurvival::start() {
    // Each read on its own: a bad save.txt must not turn a Difficult run into Explore.
    engine().guard("Load", this, [this] { Load(); });
    LoadGameMode();
    headache = llamada = linterna = sed = 0;
    llave_dormitorio = llave_trastero = llave_salon = llave_sotano = llave_principal = llave_desvan = 0;
    if (gameMode != 0) generadorEventos->setActive(true);
}

}  // namespace nw
