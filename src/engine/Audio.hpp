#pragma once
// Sound clips and sources. A source's playing state follows the game clock, so "is playing" reads the
// same on the real and the headless device; the real device also makes it heard.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace nw {

struct AudioClip {
    std::string name;
    float durationSeconds = 0.0f;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;  // mono; may be empty on a device that plays nothing
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioSource;

// Implemented by a device that makes sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void setPaused(bool /*paused*/) {}  // hold every playing sound where it is, or go on
};

class AudioSource final : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    bool ambience = false;  // the house's background: the effects volume leaves it alone

    void play();
    void stop();
    bool isPlaying() const;
    void setClip(AudioClipRef c) { clip = std::move(c); }

    void onEnable() override;
    void onDisable() override;

private:
    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace nw
