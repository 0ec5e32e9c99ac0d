/*
 * Reads the saved language for the records screen, then activates the captions that depend on it.
 */
#include "survival/records/LoadLanguage.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void LoadLanguage::ReadFile() {
    // If the read throws, the assignment never happens and language keeps its earlier value.
    language = GameSave(engine().paths()).readLanguage();
}

void LoadLanguage::start() {
    try {
        ReadFile();
    } catch (const SaveFileError& e) {
        engine().log().write(std::string("LoadLanguage: ") + e.what());
    }
    // Must follow the read, because the captions ask for the language once, as they awake.
    for (const auto* o : {&text_map1_explore, &text_map1_difficult, &map_1, &map_2, &text_map1_explore_2,
                          &text_map1_difficult_2, &button})
        (*o)->setActive(true);
}

}  // namespace nw
