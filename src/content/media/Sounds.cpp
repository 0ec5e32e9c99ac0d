#include "content/media/Sounds.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace nw::media {

namespace {

constexpr float kPi = 3.14159265f;

// A float mix buffer with a few voices; written out once as clipped 16-bit samples.
class Synth final {
public:
    Synth(float seconds, std::uint32_t seed)
        : buf_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f), rng_(seed) {}  // as sampleCount()

    float noise() {  // white noise in [-1, 1], xorshift so the clip is the same everywhere
        rng_ ^= rng_ << 13;
        rng_ ^= rng_ >> 17;
        rng_ ^= rng_ << 5;
        return float(rng_ & 0xffffff) / float(0x7fffff) - 1.0f;
    }

    // A tone from t0 for len seconds: frequency f(t) Hz, amplitude env(t) with t in [0, 1] of the note.
    // f and env are called once a sample: templates, so they inline.
    template <class F, class Env>
    void tone(float t0, float len, F&& f, Env&& env, float harmonics = 0.0f) {
        float phase = 0.0f;
        forRange(t0, len, [&](std::size_t i, float u) {
            phase += 2.0f * kPi * f(u) / kSampleRate;
            const float s = std::sin(phase) + harmonics * std::sin(2.0f * phase) +
                            harmonics * 0.5f * std::sin(3.0f * phase);
            buf_[i] += s * env(u);
        });
    }

    // Noise through a one-pole low-pass (smaller `smooth` is darker).
    template <class Env>
    void hiss(float t0, float len, float smooth, Env&& env) {
        float lp = 0.0f;
        forRange(t0, len, [&](std::size_t i, float u) {
            lp += smooth * (noise() - lp);
            buf_[i] += lp * env(u);
        });
    }

    std::vector<std::int16_t> finish(float gain) const {
        std::vector<std::int16_t> out;
        out.reserve(buf_.size());
        for (float v : buf_)
            out.push_back(static_cast<std::int16_t>(std::clamp(v * gain, -1.0f, 1.0f) * 32767.0f));
        return out;
    }

private:
    template <class Fn>
    void forRange(float t0, float len, Fn&& fn) {
        const auto a = static_cast<std::size_t>(std::max(0.0f, t0) * kSampleRate);
        const auto n = static_cast<std::size_t>(len * kSampleRate);
        for (std::size_t k = 0; k < n && a + k < buf_.size(); ++k)
            fn(a + k, float(k) / float(std::max<std::size_t>(n, 1)));
    }
    std::vector<float> buf_;
    std::uint32_t rng_;
};

// Envelopes over the note's own time u in [0, 1].
float decay(float u, float k) {
    return std::exp(-k * u);
}
float attackDecay(float u, float attack, float k) {
    return u < attack ? u / attack : std::exp(-k * (u - attack));
}
float bell(float u) {
    return std::sin(kPi * u);
}

void click(Synth& s) {
    s.tone(
        0, 0.06f, [](float) { return 1800.0f; }, [](float u) { return decay(u, 9.0f); });
    s.hiss(0, 0.02f, 0.6f, [](float u) { return 0.6f * decay(u, 6.0f); });
}

void doorCreak(Synth& s) {
    // A slowly wandering squeal with a rough edge, then the knock of the door reaching the wall.
    s.tone(
        0.05f, 1.0f, [](float u) { return 420.0f + 260.0f * std::sin(u * 9.0f) + 180.0f * u; },
        [](float u) { return 0.35f * bell(u); }, 0.6f);
    s.hiss(0.05f, 1.0f, 0.15f, [](float u) { return 0.15f * bell(u); });
    s.tone(
        1.05f, 0.15f, [](float) { return 90.0f; }, [](float u) { return 0.6f * decay(u, 8.0f); });
}

void doorSlam(Synth& s) {
    s.hiss(0, 0.9f, 0.08f, [](float u) { return decay(u, 7.0f); });
    s.tone(
        0, 0.6f, [](float u) { return 70.0f - 20.0f * u; }, [](float u) { return decay(u, 6.0f); });
}

void lockedRattle(Synth& s) {
    for (int k = 0; k < 5; ++k)
        s.hiss(0.13f * k, 0.09f, 0.5f, [](float u) { return 0.8f * decay(u, 10.0f); });
    s.tone(
        0, 0.7f, [](float) { return 2400.0f; }, [](float u) { return 0.05f * decay(u, 3.0f); });
}

void footsteps(Synth& s) {
    // two steps per second, loopable
    for (int k = 0; k < 2; ++k) {
        s.hiss(0.5f * k, 0.12f, 0.12f, [](float u) { return decay(u, 12.0f); });
        s.tone(
            0.5f * k, 0.1f, [](float) { return 110.0f; }, [](float u) { return 0.5f * decay(u, 14.0f); });
    }
}

void phoneRing(Synth& s) {
    // two bursts of a bell trill, then silence: one ring cycle
    for (float t0 : {0.0f, 0.5f})
        s.tone(
            t0, 0.4f,
            [](float u) { return 900.0f + 60.0f * (std::fmod(u * 20.0f, 1.0f) < 0.5f ? 1.0f : -1.0f); },
            [](float u) {
                return 0.5f * (u < 0.05f ? u / 0.05f : 1.0f) * (u > 0.9f ? (1.0f - u) / 0.1f : 1.0f);
            },
            0.4f);
}

void phonePickUp(Synth& s) {
    s.hiss(0, 0.08f, 0.4f, [](float u) { return decay(u, 8.0f); });
    s.tone(
        0.1f, 0.3f, [](float) { return 60.0f; }, [](float u) { return 0.3f * decay(u, 5.0f); });
    s.hiss(0.12f, 0.28f, 0.05f, [](float) { return 0.08f; });  // the line's hum
}

void clockChime(Synth& s) {
    const std::array<float, 4> notes{659.3f, 523.3f, 587.3f, 392.0f};
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const float f = notes[k];
        s.tone(
            0.8f * float(k), 3.2f - 0.8f * float(k), [f](float) { return f; },
            [](float u) { return 0.4f * attackDecay(u, 0.01f, 5.0f); }, 0.3f);
    }
}

void glass(Synth& s) {
    s.tone(
        0, 0.5f, [](float) { return 3100.0f; }, [](float u) { return 0.3f * decay(u, 9.0f); });
    s.tone(
        0, 0.5f, [](float) { return 4700.0f; }, [](float u) { return 0.15f * decay(u, 12.0f); });
    s.hiss(0, 0.03f, 0.7f, [](float u) { return 0.3f * decay(u, 5.0f); });
}

void scream(Synth& s) {
    s.tone(
        0, 1.8f, [](float u) { return 880.0f + 240.0f * u + 35.0f * std::sin(u * 70.0f); },
        [](float u) { return 0.5f * std::min(1.0f, u * 12.0f) * (1.0f - u * 0.6f); }, 0.7f);
    s.hiss(0, 1.8f, 0.35f, [](float u) { return 0.25f * (1.0f - u * 0.5f); });
}

void anaHeartbeat(Synth& s) {
    // lub-dub, lub-dub: loopable at 60 beats a minute
    for (float beat : {0.0f, 1.0f}) {
        s.tone(
            beat, 0.18f, [](float u) { return 55.0f - 15.0f * u; }, [](float u) { return decay(u, 6.0f); });
        s.tone(
            beat + 0.25f, 0.15f, [](float u) { return 48.0f - 12.0f * u; },
            [](float u) { return 0.7f * decay(u, 7.0f); });
    }
}

void drinking(Synth& s) {
    for (int k = 0; k < 4; ++k) {
        const float t0 = 0.1f + 0.42f * float(k);
        s.tone(
            t0, 0.22f, [](float u) { return 180.0f + 260.0f * u; }, [](float u) { return 0.4f * bell(u); });
        s.hiss(t0, 0.22f, 0.2f, [](float u) { return 0.15f * bell(u); });
    }
}

void paper(Synth& s) {
    for (int k = 0; k < 6; ++k)
        s.hiss(0.1f * float(k), 0.14f, 0.8f, [k](float u) { return (0.3f + 0.1f * float(k % 3)) * bell(u); });
}

// --- the survival house's ambience

void lightSwitch(Synth& s) {
    // Two snaps a few milliseconds apart, lower and drier than a UI click.
    for (float t0 : {0.0f, 0.035f}) {
        s.hiss(t0, 0.025f, 0.9f, [](float u) { return 0.9f * decay(u, 12.0f); });
        s.tone(
            t0, 0.04f, [](float) { return 620.0f; }, [](float u) { return 0.4f * decay(u, 10.0f); });
    }
}

void lightFlicker(Synth& s) {
    // The mains hum of a failing bulb, broken by crackles.
    s.tone(
        0, 0.5f, [](float) { return 100.0f; }, [](float u) { return 0.25f * bell(u); }, 0.9f);
    for (float t0 : {0.02f, 0.11f, 0.16f, 0.29f, 0.37f})
        s.hiss(t0, 0.03f, 0.95f, [](float u) { return 0.7f * decay(u, 8.0f); });
}

void glassBreak(Synth& s) {
    // The crash, then shards ringing at scattered pitches and skittering away.
    s.hiss(0, 0.25f, 0.9f, [](float u) { return decay(u, 5.0f); });
    const std::array<float, 6> shards{2900.0f, 4100.0f, 3500.0f, 5300.0f, 2600.0f, 4700.0f};
    for (std::size_t k = 0; k < shards.size(); ++k) {
        const float f = shards[k];
        const float t0 = 0.02f + 0.13f * float(k);
        s.tone(
            t0, 0.4f, [f](float) { return f; }, [](float u) { return 0.2f * decay(u, 10.0f); });
        s.hiss(t0, 0.05f, 0.85f, [](float u) { return 0.3f * decay(u, 9.0f); });
    }
}

void knock(Synth& s) {
    for (int k = 0; k < 3; ++k) {
        const float t0 = 0.05f + 0.38f * float(k);
        s.tone(
            t0, 0.22f, [](float u) { return 140.0f - 40.0f * u; }, [](float u) { return decay(u, 9.0f); });
        s.hiss(t0, 0.05f, 0.3f, [](float u) { return 0.6f * decay(u, 10.0f); });
    }
}

void runningSteps(Synth& s) {
    // Eight quick steps that grow louder and then fade, as if passing overhead.
    for (int k = 0; k < 8; ++k) {
        const float t0 = 0.1f + 0.26f * float(k);
        const float loud = 0.5f + 0.5f * std::sin(kPi * float(k) / 7.0f);
        s.hiss(t0, 0.09f, 0.15f, [loud](float u) { return loud * decay(u, 10.0f); });
        s.tone(
            t0, 0.08f, [](float) { return 85.0f; },
            [loud](float u) { return 0.6f * loud * decay(u, 12.0f); });
    }
}

void clockTick(Synth& s) {
    // Tick, tock: one a second, the tock a little lower.
    for (int k = 0; k < 6; ++k) {
        const float f = k % 2 == 0 ? 2200.0f : 1700.0f;
        s.tone(
            0.5f * float(k), 0.05f, [f](float) { return f; }, [](float u) { return 0.5f * decay(u, 14.0f); });
        s.hiss(0.5f * float(k), 0.015f, 0.8f, [](float u) { return 0.4f * decay(u, 8.0f); });
    }
}

struct Recipe {
    const char* name;
    float seconds;
    std::uint32_t seed;  // the noise's, so every run hears the same
    float gain;
    void (*draw)(Synth&);
};

// In the order of Sound.
constexpr std::array<Recipe, kSoundCount> kRecipes{{
    {"click", 0.06f, 11, 0.6f, click},
    {"door_creak", 1.2f, 23, 0.8f, doorCreak},
    {"door_slam", 0.9f, 31, 1.0f, doorSlam},
    {"locked_rattle", 0.7f, 37, 0.9f, lockedRattle},
    {"footsteps", 1.0f, 41, 0.7f, footsteps},
    {"phone_ring", 3.0f, 43, 0.8f, phoneRing},
    {"phone_pick_up", 0.4f, 47, 0.8f, phonePickUp},
    {"clock_chime", 4.0f, 53, 0.7f, clockChime},
    {"glass", 0.5f, 59, 0.8f, glass},
    {"scream", 1.8f, 61, 0.9f, scream},
    {"ana_heartbeat", 2.0f, 67, 1.0f, anaHeartbeat},
    {"drinking", 1.8f, 71, 0.9f, drinking},
    {"paper", 0.7f, 73, 0.7f, paper},
    {"light_switch", 0.12f, 79, 0.8f, lightSwitch},
    {"light_flicker", 0.5f, 83, 0.9f, lightFlicker},
    {"glass_break", 1.4f, 89, 0.9f, glassBreak},
    {"knock", 1.3f, 97, 1.0f, knock},
    {"running_steps", 2.2f, 101, 0.9f, runningSteps},
    {"clock_tick", 3.0f, 103, 0.8f, clockTick},
}};

const Recipe& recipe(Sound id) {
    return kRecipes.at(static_cast<std::size_t>(id));
}

}  // namespace

const char* soundName(Sound id) {
    return recipe(id).name;
}

std::size_t sampleCount(Sound id) {
    return static_cast<std::size_t>(recipe(id).seconds * kSampleRate);
}

std::vector<std::int16_t> synthesize(Sound id) {
    const Recipe& r = recipe(id);
    Synth s(r.seconds, r.seed);
    r.draw(s);
    return s.finish(r.gain);
}

}  // namespace nw::media
