#pragma once
// What the language switch of the More screen moves between its two states: the normal screen
// (title, follow text and social buttons, logo, more games) and the are-you-sure question.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"

namespace nw {

class MoreScreenSwitch : public Component {
public:
    Ref<GameObject> text_language, text_follow, button_twitter, button_instagram, icono_twitter,
        icono_instagram, logo_brontilegames, button_moreGames, text_sure;
    Ref<AudioSource> sound_button;

    void references(References& r) const override {
        r.need("text_language", text_language)
            .need("text_follow", text_follow)
            .need("button_twitter", button_twitter)
            .need("button_instagram", button_instagram)
            .need("icono_twitter", icono_twitter)
            .need("icono_instagram", icono_instagram)
            .need("logo_brontilegames", logo_brontilegames)
            .need("button_moreGames", button_moreGames)
            .need("text_sure", text_sure)
            .need("sound_button", sound_button);
    }

protected:
    // Shows the normal screen's elements and hides the question text, or the other way round.
    void showNormalScreen(bool normal);
};

}  // namespace nw
