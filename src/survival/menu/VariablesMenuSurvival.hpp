#pragma once
// The survival menu's state holder: the language and the chosen difficulty and map.
#include <cstdint>

#include "engine/Component.hpp"
#include "persistence/SaveFile.hpp"
#include "text/Language.hpp"

namespace nw {

class VariablesMenuSurvival final : public Component, public LanguageSource {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;
    std::int32_t language = 0;
    std::int32_t gameMode = 1;  // 0 Explore, 1 Normal, 2 Difficult
    std::int32_t map = 0;
    bool loaded = false;

    // Reads "/save.txt" field 0 into language.
    void Load();
    // Loads on first use, so captions may ask before this component's own start-up ran; a failed
    // read is not tried again.
    std::int32_t GetLanguage();
    // The same first-use load: what the menu's captions and hint are written in.
    std::int32_t languageCode() const override {
        return const_cast<VariablesMenuSurvival*>(this)->GetLanguage();
    }
    // The menu always opens on Normal and map 0; it never reads survival.txt.
    void start() override;
};

}  // namespace nw
