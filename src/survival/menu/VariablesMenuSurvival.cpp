#include "survival/menu/VariablesMenuSurvival.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void VariablesMenuSurvival::Load() {
    language = GameSave(engine().paths()).readLanguage();
}

std::int32_t VariablesMenuSurvival::GetLanguage() {
    if (!loaded) {
        // Marked first: a file that cannot be read fails once, for the first caption that asks, and
        // every other caption reads the language kept (English), rather than one line each.
        loaded = true;
        Load();
    }
    return language;
}

void VariablesMenuSurvival::start() {
    (void)GetLanguage();
    gameMode = 1;
    map = 0;
}

}  // namespace nw
