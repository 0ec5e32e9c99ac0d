#pragma once
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

// The survival menu's title picture, in the player's language.
class SurvivalMenuTitle final : public Component {
public:
    SpriteRef survival_english, survival_spanish;
    Ref<LanguageSource> language;

    void references(References& r) const override { r.need("language", language); }
    void start() override;
};

}  // namespace nw
