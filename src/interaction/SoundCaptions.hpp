#pragma once
// Captions for sounds, for players who cannot hear them: a short bracketed line at the bottom of the
// screen ("[a door slams]") when a sound that matters starts, for a few seconds, in the player's
// language. A setting turns them off; they sit clear of the action buttons.
#include <map>

#include "engine/Audio.hpp"
#include "engine/Ui.hpp"
#include "persistence/PlayerSettings.hpp"
#include "text/Language.hpp"
#include "text/TextId.hpp"

namespace nw {

class SoundCaptions final : public Component {
public:
    static constexpr float kShownSeconds = 3.0f;

    Ref<Text> text;
    Ref<LanguageSource> language;
    const PlayerSettings* settings = nullptr;        // captions on unless the player turned them off
    std::map<const AudioClip*, TextId> captionOf;    // the sounds that have a caption

    void references(References& r) const override { r.need("text", text).need("language", language); }
    void start() override;
    void lateUpdate() override;  // after every sound this frame started

private:
    float shownFor_ = 0.0f;
};

}  // namespace nw
