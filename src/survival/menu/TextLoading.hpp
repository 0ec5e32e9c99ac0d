#pragma once
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

// The loading picture of the survival menu, set as soon as the loading screen shows it.
class TextLoading final : public Component {
public:
    SpriteRef loading_english, cargando_spanish;
    Ref<LanguageSource> language;

    void references(References& r) const override { r.need("language", language); }
    void awake() override;
};

}  // namespace nw
