#include "frontend/boot/SaveLanguage.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void SaveLanguage::Save(int valor) {
    language = valor;
    scene_inicial = 0;
    const Paths& paths = engine().paths();
    // In this order; a failed write throws and leaves the player here to press again.
    SaveFile(paths.persistent("/save.txt")).writeWhole({SaveFile::formatInt(language), SaveFile::formatInt(scene_inicial)});
    SaveFile(paths.persistent("/survival.txt")).writeWhole({"1", "0"});
    SaveFile(paths.persistent("/notes.txt")).writeWhole({"0", "0", "0", "0", "0"});
    engine().loadScene("Menu");
}

}  // namespace nw
