#include "engine/Audio.hpp"

#include "engine/Engine.hpp"

namespace nw {

void AudioSource::play() {
    playing_ = true;
    startedAt_ = engine().time().time();
    engine().noteSoundStarted(*this);
    if (AudioDevice* d = engine().audio()) d->play(*this);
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

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace nw
