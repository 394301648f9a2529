/*
 * Runs values over time. Progress files a TweenState with the engine's AllTweens, which owns it,
 * and returns a Tween that holds it weakly and whose settings alter it in place. The Tweens phase
 * advances the playing states and marks those that made their last change as Ending; the TweenEnds
 * phase calls End on these, then erases the states that no longer exist. Killing sets only the
 * status, so callbacks may kill or make tweens during a pass.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/guarded.h"
#include "engine/scene/engine.h"

inline namespace engine {

struct TweenState {
    enum class Status { Playing, Ending, Waiting, Gone };

    Ref<const Entity> target;
    std::function<void(float)> apply;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::QuadOut;
    int times = 1;
    std::optional<int> id;
    bool realTime = false;
    bool backAndForth = false;
    bool kept = false;
    Tween::Callback started, stepped, done;

    Status status = Status::Playing;
    double elapsed = 0;
    bool hasStarted = false;

    bool Is(Status wanted) const { return status == wanted && target; }
    bool Exists() const { return status != Status::Gone && target; }

    void Advance() {
        const float delta = realTime ? Clock::RealDelta() : Clock::Delta();
        // A paused frame changes nothing, but a tween of no length may still finish in it.
        if (delta == 0 && seconds > 0) return;
        elapsed += delta;
        if (elapsed < delay) return;
        if (!std::exchange(hasStarted, true)) Call(started);
        // The callback may have killed or rewound the tween, or destroyed its target.
        if (!Is(Status::Playing)) return;

        // Without the slack, frames that add up to the duration could fall just short of it.
        constexpr double Slack = 1e-6;
        const double played = elapsed - delay;
        // Only a positive count can run out, so Forever ends just when seconds is 0 or less.
        const bool ends = seconds <= 0 || (times > 0 && played + Slack >= double{seconds} * times);
        // With 0.5 seconds a round, 1.25 played gives round 2 and t 0.5. The end is pinned to t 1
        // of the last round, so two rounds back and forth finish at progress 0.
        const double round = ends ? std::max(times - 1, 0) : std::floor(played / seconds);
        const float t = ends ? 1 : static_cast<float>(played / seconds - round);
        const bool backwards = backAndForth && std::fmod(round, 2) == 1;

        // Set before the calls below, so that a Kill or Rewind made in them is not overwritten.
        if (ends) status = Status::Ending;
        Guarded(target.Get(), [&] { apply(Eased(ease, backwards ? 1 - t : t)); });
        Call(stepped);
    }

    void End() {
        // The status comes before the callback, which may thus rewind and play a kept tween again;
        // any other is already gone and ignores its handle.
        status = kept ? Status::Waiting : Status::Gone;
        if (done) Guarded(target.Get(), done);
    }

    void Call(const Tween::Callback& callback) const {
        if (callback && Exists()) Guarded(target.Get(), callback);
    }
};

namespace {

using Status = TweenState::Status;

/// Tweens are only marked while callbacks run, and dropped afterwards.
struct AllTweens {
    AllTweens() {
        Engine::Current().During(Phase::Tweens,
                                 [this] { ForEach(Status::Playing, &TweenState::Advance); });
        Engine::Current().During(Phase::TweenEnds, [this] {
            ForEach(Status::Ending, &TweenState::End);
            std::erase_if(states, [](const auto& state) { return !state->Exists(); });
        });
    }

    // Counts up front and goes by index, since callbacks may append tweens and reallocate the
    // vector; new ones wait for the next pass.
    void ForEach(Status status, void (TweenState::*step)()) {
        for (std::size_t i = 0, count = states.size(); i < count; ++i) {
            if (TweenState& state = *states[i]; state.Is(status)) (state.*step)();
        }
    }

    std::vector<std::shared_ptr<TweenState>> states;
};

template <class Matches>
void KillWhere(Matches matches) {
    for (const auto& state : EngineLocal<AllTweens>().states) {
        if (matches(*state)) state->status = Status::Gone;
    }
}

}  // namespace

Tween Tween::Progress(const Entity& target, float seconds, std::function<void(float)> apply) {
    auto made = std::make_shared<TweenState>();
    made->target = target;
    made->apply = std::move(apply);
    made->seconds = seconds;

    Tween tween;
    tween.state = EngineLocal<AllTweens>().states.emplace_back(std::move(made));
    return tween;
}

// The pointer outlives the lock because the vector owns the state, but not the sweep in TweenEnds,
// so it must not be stored.
TweenState* Tween::State() const {
    const auto held = state.lock();
    return held && held->Exists() ? held.get() : nullptr;
}

template <class T>
Tween Tween::Set(T TweenState::* setting, std::type_identity_t<T> value) const {
    if (TweenState* live = State()) live->*setting = std::move(value);
    return *this;
}

Tween Tween::With(Ease ease) const { return Set(&TweenState::ease, ease); }
Tween Tween::After(float delay) const { return Set(&TweenState::delay, delay); }
Tween Tween::InRealTime() const { return Set(&TweenState::realTime, true); }
Tween Tween::Times(int count) const { return Set(&TweenState::times, count == 0 ? 1 : count); }
Tween Tween::BackAndForth() const { return Set(&TweenState::backAndForth, true); }
Tween Tween::Tagged(int id) const { return Set(&TweenState::id, id); }
Tween Tween::Kept() const { return Set(&TweenState::kept, true); }

Tween Tween::WhenStarted(Callback callback) const {
    return Set(&TweenState::started, std::move(callback));
}

Tween Tween::WhenStepped(Callback callback) const {
    return Set(&TweenState::stepped, std::move(callback));
}

Tween Tween::WhenDone(Callback callback) const {
    return Set(&TweenState::done, std::move(callback));
}

bool Tween::Exists() const { return State() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenState* live = State();
    return live && live->status != Status::Waiting;
}

void Tween::Rewind() const {
    TweenState* live = State();
    if (!live) return;
    live->status = Status::Waiting;
    live->elapsed = 0;
    // Nothing was changed before the start, so there is nothing to put back then. The delay counts
    // again from 0.
    if (std::exchange(live->hasStarted, false)) live->apply(0);
}

void Tween::Play() const {
    TweenState* live = State();
    // A kept tween that is done still has hasStarted set, so it needs a Rewind first.
    if (live && live->status == Status::Waiting && !live->hasStarted) {
        live->status = Status::Playing;
    }
}

void Tween::Kill() const { Set(&TweenState::status, Status::Gone); }

void Tween::KillTagged(int id) {
    KillWhere([id](const TweenState& tween) { return tween.id == id; });
}

void Tween::KillAllOf(const Entity& target) {
    KillWhere([&target](const TweenState& tween) { return tween.target.Get() == &target; });
}

}  // namespace engine
