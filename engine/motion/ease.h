#pragma once

inline namespace engine {

/// How a motion spends its time. `In` starts gently and `Out` ends gently.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    CubicOut,
    QuintIn,
    BackOut,
    BounceIn,
    BounceOut,
};

/// The progress at time `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the two ends;
/// `BackOut` overshoots on the way.
float Eased(Ease ease, float t);

}  // namespace engine
