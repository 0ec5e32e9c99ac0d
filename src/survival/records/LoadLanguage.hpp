#pragma once
// The records screen's state holder: reads the language at start-up, then shows the seven captions,
// whose own creation writes them in it.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "persistence/SaveFile.hpp"
#include "text/Language.hpp"

namespace nw {

class LoadLanguage final : public Component, public LanguageSource {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;
    std::int32_t language = 0;
    Ref<GameObject> text_map1_explore, text_map1_difficult, map_1, map_2, text_map1_explore_2,
        text_map1_difficult_2, button;

    void references(References& r) const override {
        r.need("text_map1_explore", text_map1_explore).need("text_map1_difficult", text_map1_difficult);
        r.need("map_1", map_1).need("map_2", map_2).need("text_map1_explore_2", text_map1_explore_2);
        r.need("text_map1_difficult_2", text_map1_difficult_2).need("button", button);
    }

    // A save.txt that cannot be read is logged and the captions come up all the same, as the scene
    // wrote them: the back button must never stay hidden.
    void start() override;
    // Reads "/save.txt" field 0 into language.
    void ReadFile();
    std::int32_t GetLanguage() const { return language; }
    std::int32_t languageCode() const override { return language; }
};

}  // namespace nw
