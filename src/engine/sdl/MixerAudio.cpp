/*
 * Plays sources on mixer channels and remembers in owners_ which source each channel was last
 * given: play() fills the entry, stop() clears it, and place() and update() look channels up by
 * it. Loudness is recomputed from the player's levels, the source's volume and the last distance
 * gain, so a change to the first two is heard at the next update(). A clip is converted to the
 * opened device's format on its first play and kept until the clip itself is gone. Until open()
 * succeeds, play, place, pause and stop do nothing.
 */
#include "engine/sdl/MixerAudio.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nw {

// Each factor is clamped before multiplying, so the result stays within 0..MIX_MAX_VOLUME (128); a
// negative value would make Mix_Volume only query. With master 0.5, effects 0.5, volume 1 and gain
// 0.5 an effect gets 0.125 * 128 = 16, an ambience 32.
int MixerAudio::volumeOf(const AudioSource& source, float distanceGain) const {
    const float level =
        std::clamp(master_, 0.0f, 1.0f) * (source.ambience ? 1.0f : std::clamp(effects_, 0.0f, 1.0f));
    return static_cast<int>(std::clamp(source.volume, 0.0f, 1.0f) * level *
                            std::clamp(distanceGain, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

MixerAudio::Panning MixerAudio::panningOf(const SoundPlacement& placement) {
    // The louder ear at full scale: distance is the channel volume's job, the ears only share it out.
    const StereoGains g = stereoGains({1.0f, placement.pan});
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(g.left), byte(g.right)};
}

// Has to follow play(), which puts the channel back to the centre and gain 1. The gain is stored
// because update() sets the volume anew from it.
void MixerAudio::place(const AudioSource& source, const SoundPlacement& placement) {
    if (!open_) return;
    const Panning pan = panningOf(placement);
    for (int ch = 0; ch < kChannels; ++ch) {
        if (owners_[static_cast<std::size_t>(ch)].get() != &source) continue;
        distanceGain_[static_cast<std::size_t>(ch)] = placement.gain;
        Mix_Volume(ch, volumeOf(source, placement.gain));
        if (outChannels_ >= 2) Mix_SetPanning(ch, pan.left, pan.right);
    }
}

void MixerAudio::setPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Mix_QuickLoad_RAW leaves the samples with the caller, so this frees only the chunk; the
    // bytes go with the map entries just after.
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();  // the mixer's thread is gone: the reverb it ran can go after
    reverb_.reset();
    Mix_Quit();
}

bool MixerAudio::open(std::string& error) {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        return false;
    }
    open_ = true;
    int channels = 2;
    // The device may have opened with other values than those asked for; convert() and place() go
    // by these.
    Mix_QuerySpec(&frequency_, &format_, &channels);
    outChannels_ = channels;
    Mix_AllocateChannels(kChannels);
    if (format_ == AUDIO_S16SYS && outChannels_ == 2) {
        reverb_ = std::make_unique<MixerReverb>(frequency_);
        auto run = [](int, void* stream, int len, void* self) {
            static_cast<MixerReverb*>(self)->process(static_cast<std::int16_t*>(stream),
                                                     len / int(2 * sizeof(std::int16_t)));
        };
        // The mixer holds a bare pointer to the reverb, with len in bytes: 4096 bytes are 1024
        // stereo frames. If registering fails the reverb is dropped and setReverb() does nothing.
        if (!Mix_RegisterEffect(MIX_CHANNEL_POST, run, nullptr, reverb_.get())) reverb_.reset();
    }
    return true;
}

void MixerAudio::setReverb(float wet) {
    if (reverb_) reverb_->setWet(wet);
}

bool MixerAudio::convert(const AudioClip& clip, std::vector<Uint8>& pcm) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(outChannels_),
                          frequency_) < 0)
        return false;
    const std::vector<std::int16_t>& samples = clip.pcm();
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the largest stage, len_mult times the
    // input. 1000 mono samples are 2000 bytes; as 16-bit stereo at the same rate they end as 4000.
    pcm.assign(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)), 0);
    std::memcpy(pcm.data(), samples.data(), bytes);
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    return true;
}

// Halts before freeing, since the mixer's thread may still be reading the samples.
void MixerAudio::forget(Chunk& c) {
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(c.chunk);
    c.chunk = nullptr;
}

Mix_Chunk* MixerAudio::chunkFor(const AudioClipRef& clip) {
    // Clips of scenes gone for good leave with them.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.clip.expired()) {
            forget(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    // The map is keyed by address, so the sweep has to come first: a new clip placed where a dead
    // one lay would otherwise get the old sound.
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    Chunk c;
    c.clip = clip;
    if (!convert(*clip, c.pcm) || c.pcm.empty()) return nullptr;
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) return nullptr;
    // Moving the vector keeps its heap buffer, so the chunk's pointer into pcm stays valid inside
    // the map.
    return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
}

void MixerAudio::play(const AudioSource& source) {
    if (!open_) return;
    stop(source);
    if (!source.clip || source.clip->pcm().empty()) return;
    Mix_Chunk* chunk = chunkFor(source.clip);
    if (!chunk) return;
    // -1 takes any free channel; when all 32 are busy the call fails and the sound is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;
    // A channel starts in the middle at full loudness: the last sound it played may have been placed.
    if (outChannels_ >= 2) Mix_SetPanning(channel, 255, 255);
    distanceGain_[static_cast<std::size_t>(channel)] = 1.0f;
    Mix_Volume(channel, volumeOf(source, 1.0f));
    owners_[static_cast<std::size_t>(channel)] = Ref<const AudioSource>(&source);
}

void MixerAudio::update() {
    if (!open_) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        Ref<const AudioSource>& owner = owners_[static_cast<std::size_t>(ch)];
        // A finished channel keeps its owner until stop() or the next play() on it, so a null
        // owner matters only while it sounds.
        if (!Mix_Playing(ch)) continue;
        if (const AudioSource* source = owner.get())
            Mix_Volume(ch, volumeOf(*source, distanceGain_[static_cast<std::size_t>(ch)]));
        else
            Mix_HaltChannel(ch);
    }
}

void MixerAudio::stop(const AudioSource& source) {
    if (!open_) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (owners_[static_cast<std::size_t>(ch)].get() != &source) continue;
        owners_[static_cast<std::size_t>(ch)] = nullptr;
        if (Mix_Playing(ch)) Mix_HaltChannel(ch);
    }
}

}  // namespace nw
