#pragma once

#include <memory>

#include "engine/motion/motion_clip.h"
#include "engine/motion/playback.h"

inline namespace engine {

/// Plays one clip on its object, for things too simple to need an `Animator`.
class ClipPlayer : public Playback {
public:
    explicit ClipPlayer(MotionClip clip);

    /// For a clip that runs whenever its object is shown.
    bool playsOnEnable = false;

    /// From the beginning, whose pose it takes at once.
    void Play();

    /// Leaves the pose as it is.
    void Stop() { playing = false; }

    bool IsPlaying() const { return playing; }
    float Length() const { return clip->length; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    std::shared_ptr<const MotionClip> clip;
    Playhead playhead;
    bool playing = false;
};

}  // namespace engine
