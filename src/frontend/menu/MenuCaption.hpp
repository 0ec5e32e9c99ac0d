#pragma once
// A menu element whose caption is a picture in the player's language.
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class MenuCaption : public Component {
public:
    Ref<LanguageSource> language;

    void references(References& r) const override { r.need("language", language); }

protected:
    // On the Image of this component's own object.
    void showCaption(const SpriteRef& english, const SpriteRef& spanish) const;
};

}  // namespace nw
