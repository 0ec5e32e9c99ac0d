#pragma once
// The first-run language choice. One press creates the three save files and opens the menu.
#include "engine/Component.hpp"
#include "text/Language.hpp"

namespace nw {

class SaveLanguage final : public Component, public LanguageSource {
public:
    int language = 0;       // 0 English, 1 Spanish
    int scene_inicial = 0;  // the story chapter, always 0 here

    // Bound to the two language buttons: English passes 0, Spanish 1.
    void Save(int valor);
    std::int32_t languageCode() const override { return language; }
};

}  // namespace nw
