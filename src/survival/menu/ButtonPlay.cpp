#include "survival/menu/ButtonPlay.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void ButtonPlay::Play() {
    sound_button->play();
    SaveFile(engine().paths().persistent("/survival.txt"))
        .writeWhole({SaveFile::formatInt(variables->gameMode), SaveFile::formatInt(variables->map)});
    bloqueo_pantalla->setActive(true);
    loading_screen->setActive(true);
}

}  // namespace nw
