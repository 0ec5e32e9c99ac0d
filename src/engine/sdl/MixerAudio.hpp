#pragma once
// Makes the scene's audio sources heard through SDL_mixer. The game clock still decides "is playing";
// this only plays the clip's samples on a free channel and halts it on stop. A spatial source's channel
// is panned between the ears and made quieter by distance.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/sdl/MixerReverb.hpp"

namespace nw {

class MixerAudio final : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    MixerAudio() = default;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    bool open(std::string& error);
    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void setPaused(bool paused) override;
    void place(const AudioSource& source, const SoundPlacement& placement) override;
    void setReverb(float wet) override;
    // The mixer's panning bytes (0..255 a side) for a placement's ears; distance goes to the volume.
    struct Panning {
        Uint8 left = 255, right = 255;
    };
    static Panning panningOf(const SoundPlacement& placement);
    // The player's loudness: every sound by `master`, those not marked ambience also by `effects`.
    void setLevels(float master, float effects) {
        master_ = master;
        effects_ = effects;
    }
    // Once a frame: channels follow their sources' volume, and a source that is gone goes quiet.
    void update();

private:
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> pcm;  // in the mixer's own format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const AudioClipRef& clip);
    bool convert(const AudioClip& clip, std::vector<Uint8>& pcm) const;
    void forget(Chunk& c);
    int volumeOf(const AudioSource& source, float distanceGain) const;

    bool open_ = false;
    float master_ = 1.0f, effects_ = 1.0f;
    int frequency_ = 44100, outChannels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
    std::map<const AudioClip*, Chunk> chunks_;
    std::unique_ptr<MixerReverb> reverb_;  // on the whole mix, when it is 16-bit stereo
    std::vector<Ref<const AudioSource>> owners_ = std::vector<Ref<const AudioSource>>(kChannels);
    std::vector<float> distanceGain_ = std::vector<float>(kChannels, 1.0f);
};

}  // namespace nw
