/*
 * Moves a playhead through its clip and hands its progress to the clip's pose function.
 */
#include "engine/motion/motion_clip.h"

#include <algorithm>
#include <cmath>

inline namespace engine {

void Playhead::Advance(float seconds) {
    time = std::max(time + seconds, 0.0f);
    if (time < clip->length) return;
    // In a looping clip of 2 s, 2.5 becomes 0.5. A length of zero holds at 0, as fmod by zero is
    // not a number.
    time = clip->loops && clip->length > 0 ? std::fmod(time, clip->length) : clip->length;
}

void Playhead::Pose(SceneObject& object) const {
    if (clip->pose) clip->pose(object, Progress());
}

}  // namespace engine
