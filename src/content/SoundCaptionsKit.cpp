/*
 * Puts one text line at the bottom of the screen and gives its SoundCaptions component what it
 * works with: the text, the language source, the settings if there are any, and a table from sound
 * clip to caption id.
 */
#include "content/SoundCaptionsKit.hpp"

#include "content/UiKit.hpp"
#include "content/media/Sounds.hpp"
#include "engine/Engine.hpp"
#include "interaction/SoundCaptions.hpp"

namespace nw::kit {

void soundCaptions(Scene& scene, Ref<LanguageSource> language) {
    // Below the pause canvas, which uses 50.
    GameObject& canvas = ui::canvas(scene, "CaptionsCanvas", 40);
    Text& line =
        ui::label(scene, canvas, "SoundCaption", {640, 18}, {700, 32}, "", 24, {0.95f, 0.93f, 0.85f, 0.95f});
    ui::pin(line.gameObject(), {0.5f, 0.0f});  // along the bottom edge of any shape
    auto& captions = line.gameObject().addComponent<SoundCaptions>();
    captions.text = line;
    captions.language = language;
    // This is a pointer to the store's own values and not a copy, so the store has to outlive the
    // captions. Without a store the field keeps its default.
    if (auto* store = scene.engine().services().find<SettingsStore>()) captions.settings = &store->values();
    using media::Sound;
    // The key is the clip's address, so a sound is recognised by its clip object and not by a
    // name.
    for (const auto& [sound, id] : {std::pair{Sound::PhoneRing, TextId::CaptionPhoneRinging},
                                    std::pair{Sound::DoorSlam, TextId::CaptionDoorSlam},
                                    std::pair{Sound::Scream, TextId::CaptionScream},
                                    std::pair{Sound::Footsteps, TextId::CaptionFootsteps},
                                    std::pair{Sound::ClockChime, TextId::CaptionClock},
                                    std::pair{Sound::DoorCreak, TextId::CaptionDoorCreak},
                                    std::pair{Sound::LockedRattle, TextId::CaptionLockedRattle},
                                    std::pair{Sound::AnaHeartbeat, TextId::CaptionHeartbeat},
                                    std::pair{Sound::GlassBreak, TextId::CaptionGlassBreak},
                                    std::pair{Sound::Knock, TextId::CaptionKnock},
                                    std::pair{Sound::RunningSteps, TextId::CaptionRunningSteps}})
        captions.captionOf[media::sound(sound).get()] = id;
}

}  // namespace nw::kit
