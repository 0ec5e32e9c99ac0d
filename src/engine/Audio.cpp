#include "engine/Audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/Render.hpp"
#include "engine/Transform.hpp"

namespace nw {

SoundPlacement placeSound(const Ears& ears, glm::vec3 sourceAt, float nearMetres, float farMetres) {
    constexpr float kBehindLoss = 0.3f;  // straight behind keeps 70 %
    const glm::vec3 toSource = sourceAt - ears.at;
    const float distance = glm::length(toSource);
    const float near = std::max(nearMetres, 0.01f);
    SoundPlacement p;
    p.gain = near / std::max(distance, near);
    // The last quarter before farMetres fades to nothing, so a walk away never ends in a click.
    const float fadeFrom = farMetres * 0.75f;
    if (distance >= farMetres)
        p.gain = 0.0f;
    else if (distance > fadeFrom)
        p.gain *= (farMetres - distance) / (farMetres - fadeFrom);
    // Right on the ears the side is undefined: heard in the middle.
    if (distance > 1e-3f) {
        const glm::vec3 dir = toSource / distance;
        p.pan = std::clamp(glm::dot(dir, glm::normalize(ears.right)), -1.0f, 1.0f);
        p.gain *= 1.0f - kBehindLoss * std::max(0.0f, -glm::dot(dir, glm::normalize(ears.forward)));
    }
    return p;
}

StereoGains stereoGains(const SoundPlacement& placement) {
    constexpr float kFarEarLoss = 0.8f;  // a sound fully to one side keeps a fifth on the other ear
    const float pan = std::clamp(placement.pan, -1.0f, 1.0f);
    const float gain = std::clamp(placement.gain, 0.0f, 1.0f);
    StereoGains g;
    g.left = gain * (1.0f - kFarEarLoss * std::max(pan, 0.0f));
    g.right = gain * (1.0f - kFarEarLoss * std::max(-pan, 0.0f));
    return g;
}

const Transform* listenerIn(const Scene& scene) {
    const Camera* best = nullptr;
    const Camera* first = nullptr;
    for (const Camera* cam : scene.cameras()) {
        if (cam->targetTexture) continue;
        if (!first) first = cam;
        if (!cam->isActiveAndEnabled()) continue;
        if (!best || cam->depth >= best->depth) best = cam;
    }
    // A black screen (waking up, a cut) draws nothing, yet the player still hears from where they are.
    return best ? &best->transform() : first ? &first->transform() : nullptr;
}

void AudioSource::play() {
    playing_ = true;
    startedAt_ = engine().time().time();
    engine().noteSoundStarted(*this);
    if (AudioDevice* d = engine().audio()) d->play(*this);
    if (spatial) engine().noteSpatialSound(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    if (AudioDevice* d = engine().audio()) d->stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    return engine().time().time() - startedAt_ < static_cast<double>(clip->durationSeconds);
}

void ReverbZone::awake() {
    engine().noteReverbZone(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace nw
