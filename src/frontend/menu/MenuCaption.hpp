#pragma once
// A menu element whose caption is a picture that follows the language of the scene's Variables:
// the Spanish picture for 1, the English one for 0, the scene's own picture for any other value.
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class MenuCaption : public Component {
public:
    Ref<Variables> language;

protected:
    // On the Image of this component's own object.
    void showCaption(const SpriteRef& english, const SpriteRef& spanish) const;
};

}  // namespace nw
