#include "survival/menu/VariablesMenuSurvival.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void VariablesMenuSurvival::Load() {
    language = GameSave(engine().paths()).readLanguage();
}

std::int32_t VariablesMenuSurvival::GetLanguage() {
    if (!loaded) {
        Load();
        loaded = true;
    }
    return language;
}

void VariablesMenuSurvival::start() {
    Load();
    gameMode = 1;
    map = 0;
}

}  // namespace nw
