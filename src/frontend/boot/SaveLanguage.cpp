#include "frontend/boot/SaveLanguage.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"
#include "persistence/NotesFound.hpp"
#include "persistence/SurvivalChoice.hpp"

namespace nw {

void SaveLanguage::Save(int valor) {
    const Paths& paths = engine().paths();
    // save.txt last: boot takes it for a finished first launch, so a kill before it leaves the
    // language choice to be made again rather than a menu without the other two files. A failed
    // write throws and leaves the player here, state unchanged, to press again.
    SurvivalChoice(paths).writeWhole(1, 0);  // Normal, the first map
    NotesFound(paths).writeWhole({});        // none found
    GameSave(paths).writeWhole(valor, 0);
    language = valor;
    scene_inicial = 0;
    engine().loadScene("Menu");
}

}  // namespace nw
