// The process's one set of clips: each made once, either when a device first asks for its samples or
// ahead of time on a worker thread, read from the cache folder when it holds a valid copy.
#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "content/media/SoundCache.hpp"
#include "content/media/Sounds.hpp"

namespace nw::media {

namespace {

class Bank final {
public:
    ~Bank() {
        stop_ = true;
        if (worker_.joinable()) worker_.join();
    }

    AudioClipRef clip(Sound id) {
        AudioClipRef& slot = clips_.at(static_cast<std::size_t>(id));
        if (!slot) slot = make(id);
        return slot;
    }

    void prepare(const std::string& folder, const std::string& version) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            cache_ = SoundCache(folder, version);
        }
        if (worker_.joinable()) return;
        std::vector<AudioClipRef> all;
        for (std::size_t i = 0; i < kSoundCount; ++i) all.push_back(clip(static_cast<Sound>(i)));
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        (void)all;  // no threads: each clip is made when it first plays
#else
        worker_ = std::thread([this, all = std::move(all)] {
#if defined(__linux__)
            // Behind the game's own thread on a busy or single-core machine.
            setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
#endif
            for (const AudioClipRef& c : all) {
                if (stop_) return;
                c->pending.wait();  // makes it here unless the game's thread already is
            }
        });
#endif
    }

private:
    AudioClipRef make(Sound id) {
        auto c = std::make_shared<AudioClip>();
        c->name = soundName(id);
        c->sampleRate = kSampleRate;
        c->durationSeconds = float(sampleCount(id)) / kSampleRate;
        c->pending = std::async(std::launch::deferred, [this, id] { return samples(id); }).share();
        return c;
    }

    std::vector<std::int16_t> samples(Sound id) {
        const SoundCache cache = currentCache();
        std::vector<std::int16_t> pcm;
        if (cache.load(soundName(id), sampleCount(id), pcm)) return pcm;
        pcm = synthesize(id);
        cache.store(soundName(id), pcm);
        return pcm;
    }

    SoundCache currentCache() {
        std::lock_guard<std::mutex> lock(mutex_);
        return cache_;
    }

    std::array<AudioClipRef, kSoundCount> clips_;
    std::mutex mutex_;
    SoundCache cache_{"", ""};
    std::atomic<bool> stop_{false};
    std::thread worker_;  // last: joined before the rest goes
};

Bank& bank() {
    static Bank b;
    return b;
}

}  // namespace

AudioClipRef sound(Sound id) {
    return bank().clip(id);
}

void prepareSounds(const std::string& cacheFolder, const std::string& version) {
    bank().prepare(cacheFolder, version);
}

}  // namespace nw::media
