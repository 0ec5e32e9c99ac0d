#pragma once
// Frame routines: C++20 coroutines owned by the component that starts them.
//
//   Routine fade(Ref<Text> label) { ...; co_await nextFrame(); ... }
//   startRoutine(fade(label));
//
// The first step runs inside startRoutine. Later steps run in the frame's routine pass, never in the
// frame the wait was set up in. Deactivating or destroying the owner's object ends the routine.
#include <coroutine>
#include <exception>
#include <functional>

namespace nw {

class Component;

struct RoutineWait {
    enum class Kind { None, NextFrame, Until, While };
    Kind kind = Kind::None;
    double wakeTime = 0;              // Until: game time at which to resume
    std::function<bool()> predicate;  // While: resume in the first frame it reads false
};

class Routine {
public:
    struct promise_type {
        Component* owner = nullptr;
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Each records what the routine waits for; the scene resumes it when that holds.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {RoutineWait::Kind::NextFrame, 0, {}}; }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::While, 0, predicate};
    }
    void await_resume() const noexcept {}
};

// GCC 12 destroys the temporaries of a co_await expression twice when they own something (a lambda
// capturing a Ref or shared_ptr, a std::function). Name such an awaitable first:
//   auto playing = waitWhile([s] { return s->isPlaying(); });
//   co_await playing;
inline NextFrame nextFrame() { return {}; }
inline WaitSeconds seconds(float s) { return {s}; }
inline WaitWhile waitWhile(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace nw
