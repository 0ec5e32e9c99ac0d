#include "frontend/boot/SaveLanguage.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"
#include "persistence/NotesFound.hpp"
#include "persistence/SurvivalChoice.hpp"

namespace nw {

void SaveLanguage::Save(int valor) {
    language = valor;
    scene_inicial = 0;
    const Paths& paths = engine().paths();
    // In this order; a failed write throws and leaves the player here to press again.
    GameSave(paths).writeWhole(language, scene_inicial);
    SurvivalChoice(paths).writeWhole(1, 0);  // Normal, the first map
    NotesFound(paths).writeWhole({});        // none found
    engine().loadScene("Menu");
}

}  // namespace nw
