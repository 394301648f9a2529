#pragma once

#include <functional>
#include <string>

inline namespace engine {

class SceneObject;

/// A named stretch of animation. A model's clip needs only its name, which the renderer looks up;
/// any other clip brings the function that poses its objects.
struct MotionClip {
    std::string name{};
    float length = 0;  ///< In seconds.
    bool loops = false;

    /// Called each frame with the playing component's object and the progress in [0, 1]. Clips
    /// are shared between copies, so it must find what it moves from that object.
    std::function<void(SceneObject& object, float progress)> pose{};
};

/// A moment in a clip.
struct Playhead {
    const MotionClip* clip = nullptr;
    float time = 0;  ///< In seconds, within the clip's length.

    /// Wraps round in a looping clip and holds at the end of any other.
    void Advance(float seconds);

    /// Never true of a looping clip.
    bool AtEnd() const { return !clip->loops && time >= clip->length; }

    /// In [0, 1].
    float Progress() const { return clip->length > 0 ? time / clip->length : 1; }

    /// Applies the clip's pose function, if it has one.
    void Pose(SceneObject& object) const;
};

}  // namespace engine
