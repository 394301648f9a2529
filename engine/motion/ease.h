#pragma once

inline namespace engine {

/// How a motion spends its time. `In` starts gently and `Out` ends gently.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    QuintIn,
    SineInOut,
    BackIn,
    BackOut,
    BounceIn,
    BounceOut,
};

/// The progress at time `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the two ends; the
/// `Back` eases overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace engine
