/*
 * Runs paint functions on a small pool of threads and returns shared futures for their pixels. A
 * request becomes a packaged task at the back of a queue; a painter takes it from the front and
 * runs it, which fills the future the caller holds. One mutex guards the queue, the stop flag and
 * the growth of the pool.
 */
#include "content/media/PaintQueue.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace nw::media {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

class Painters final {
public:
    // A job already being painted is finished before the join returns; a dropped one leaves its
    // future with a broken promise.
    ~Painters() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            jobs_.clear();  // leaving: nobody waits for what is not painted yet
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    std::shared_future<Pixels> add(std::function<Pixels()> paint) {
        std::packaged_task<Pixels()> job(std::move(paint));
        std::shared_future<Pixels> pixels = job.get_future().share();
        if (!kThreads) {
            job();
            return pixels;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
            // Grows only while more jobs wait than threads exist: with two threads, a third starts
            // once three jobs are waiting.
            if (threads_.size() < std::min<std::size_t>(jobs_.size(), maxThreads()))
                threads_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
        return pixels;
    }

private:
    // Leaves a core to the thread that opens the window meanwhile.
    static std::size_t maxThreads() {
        const unsigned cores = std::thread::hardware_concurrency();
        // An unknown core count reads as 0 and gives one painter; 4 cores give 3, 16 give 8.
        return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 8);
    }

    void work() {
#if defined(__linux__)
        // Behind the game's own thread on a busy or single-core machine.
        setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 5);
#endif
        for (;;) {
            std::packaged_task<Pixels()> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs with the mutex released, so other painters can take jobs meanwhile; an
            // exception goes into the future.
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Pixels()>> jobs_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

Painters& painters() {
    static Painters p;
    return p;
}

}  // namespace

std::shared_future<Pixels> paintLater(std::function<Pixels()> paint) {
    return painters().add(std::move(paint));
}

}  // namespace nw::media
