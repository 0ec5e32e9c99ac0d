#pragma once
// The note picture: the first time it is shown it takes the picture of the player's language; a code
// that is neither language keeps the scene's picture.
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class Nota final : public Component {
public:
    SpriteRef nota_1_eng, nota_1_esp;
    Ref<LanguageSource> language;  // the chapter's state holder

    void references(References& r) const override { r.need("language", language); }
    void start() override;
};

}  // namespace nw
