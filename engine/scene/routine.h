#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/scene/clock.h"

inline namespace engine {

class Wait;

/// Work that spans frames, written as a coroutine and run by `Component::StartRoutine`.
///
///     Routine Blink() {
///         co_await Seconds(0.5f);
///         co_await Until([this] { return isReady; });
///         co_await FadeOut();  // another routine
///     }
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait* wait = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs on to the next wait if the present one is over. Returns whether the routine has ended;
    /// a failure inside it is thrown from here.
    bool Advance();

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Something a routine can `co_await`. It is asked once a frame whether it is over.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;

    bool await_ready() { return IsOver(); }
    void await_suspend(Routine::Frame frame) { frame.promise().wait = this; }
    void await_resume() {}
};

class NextFrame : public Wait {
public:
    bool IsOver() override { return Clock::Frame() > began; }

private:
    std::int64_t began = Clock::Frame();
};

/// Waits on one of the clocks, and at least until the next frame.
template <double (*Now)()>
class TimedWait : public NextFrame {
public:
    explicit TimedWait(double seconds) : due(Now() + seconds) {}

    // The slack keeps sums of frame times from missing an exact due time by a frame.
    bool IsOver() override { return NextFrame::IsOver() && Now() + 1e-6 >= due; }

private:
    double due;
};

using Seconds = TimedWait<Clock::Now>;
using RealSeconds = TimedWait<Clock::RealNow>;

/// Tests its condition at once and then every frame, whatever the time scale.
template <class Condition>
class Until : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsOver() override { return static_cast<bool>(condition()); }

private:
    Condition condition;
};

/// Runs one routine inside another.
class InnerRoutine : public Wait {
public:
    explicit InnerRoutine(Routine routine) : routine(std::move(routine)) {}
    bool IsOver() override { return routine.Advance(); }

private:
    Routine routine;
};

inline InnerRoutine operator co_await(Routine&& routine) {
    return InnerRoutine(std::move(routine));
}

/// Names a running routine or a pending call. The default names none.
enum class TaskId : std::uint64_t {};

}  // namespace engine
