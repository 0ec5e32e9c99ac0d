#pragma once
// The More screen's language holder. It reads the language at start-up and only then reveals the
// elements whose creation steps depend on it.
#include "engine/GameObject.hpp"
#include "text/Language.hpp"

namespace nw {

class LanguageLoader final : public Component, public LanguageSource {
public:
    int language = 0;  // 0 English, 1 Spanish
    Ref<GameObject> text_language, text_follow, button_english, button_espanol, button_moreGames;
    Ref<GameObject> button_rate;  // optional: revealed with the others so its picture matches too

    void references(References& r) const override {
        r.need("text_language", text_language)
            .need("text_follow", text_follow)
            .need("button_english", button_english)
            .need("button_espanol", button_espanol)
            .need("button_moreGames", button_moreGames)
            .may("button_rate", button_rate);
    }

    void start() override;
    void Load();
    std::int32_t languageCode() const override { return language; }
};

}  // namespace nw
