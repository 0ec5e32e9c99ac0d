#include "survival/menu/VariablesMenuSurvival.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void VariablesMenuSurvival::Load() {
    language = SaveFile(engine().paths().persistent("/save.txt")).readInt(0);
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
