#pragma once
// Sound clips and sources. A source's playing state follows the game clock, so "is playing" reads the
// same on the real and the headless device; the real device also makes it heard.
#include <cstdint>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Aabb.hpp"
#include "engine/Component.hpp"

namespace nw {

struct AudioClip {
    std::string name;
    float durationSeconds = 0.0f;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;  // mono; may be empty on a device that plays nothing
    // Samples still being made (on another thread, or read from a file): pcm() waits for them.
    std::shared_future<std::vector<std::int16_t>> pending{};
    const std::vector<std::int16_t>& pcm() const { return pending.valid() ? pending.get() : samples; }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioSource;
class Scene;
class Transform;

// Where a source is heard from, as the listener's ears take it.
struct SoundPlacement {
    float gain = 1.0f;  // 0..1, by distance (and a little by which way the head faces)
    float pan = 0.0f;   // -1 all to the left .. 1 all to the right
};

// The listener's head: where it is and which ways its right and its face point.
struct Ears {
    glm::vec3 at{0.0f}, right{1.0f, 0.0f, 0.0f}, forward{0.0f, 0.0f, 1.0f};
};

// Loudness falls as near / distance beyond `nearMetres` and fades out to silence at `farMetres`, and a
// sound behind the head is a little duller than one in front, so turning towards it makes it louder;
// the side is how far the source lies along the ears' right.
SoundPlacement placeSound(const Ears& ears, glm::vec3 sourceAt, float nearMetres, float farMetres);

// Each ear's share of a placed sound (0..1). The far ear keeps a little, as a real head hears it.
struct StereoGains {
    float left = 1.0f, right = 1.0f;
};
StereoGains stereoGains(const SoundPlacement& placement);

// The listener: the camera that draws last to the screen (the player's eyes, or the death camera);
// while none draws, the scene's first screen camera (the player's eyes, made first).
const Transform* listenerIn(const Scene& scene);

// Implemented by a device that makes sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void setPaused(bool /*paused*/) {}  // hold every playing sound where it is, or go on
    // A spatial source's place, right after play() and once a frame while it plays.
    virtual void place(const AudioSource& /*source*/, const SoundPlacement& /*placement*/) {}
    // How much the space around the listener rings (0 dry .. 1), whenever that changes.
    virtual void setReverb(float /*wet*/) {}
};

// A space that rings, such as a stone cellar: while the listener is inside `region`, what it hears
// gets `wet` of echo.
class ReverbZone final : public Component {
public:
    Aabb region{};
    float wet = 0.3f;

    void awake() override;
};

class AudioSource final : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    bool ambience = false;  // the house's background: the effects volume leaves it alone
    // Heard from its object's place relative to the listener; off for the screens' own sounds.
    bool spatial = false;
    float nearMetres = 1.0f;  // full loudness this close
    float farMetres = 22.0f;  // silent from here on: across the whole house, not beyond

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
