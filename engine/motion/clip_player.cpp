/*
 * Plays one clip from Play to its end, posing the object at each step; disabling the component
 * stops it.
 */
#include "engine/motion/clip_player.h"

#include <utility>

inline namespace engine {

ClipPlayer::ClipPlayer(MotionClip clip) : clip(std::make_shared<MotionClip>(std::move(clip))) {}

void ClipPlayer::Play() {
    playing = true;
    playhead = {clip.get()};
    playhead.Pose(Object());
}

void ClipPlayer::OnEnable() {
    Playback::OnEnable();
    if (playsOnEnable) Play();
}

void ClipPlayer::OnDisable() {
    Playback::OnDisable();
    Stop();
}

void ClipPlayer::Advance(float seconds) {
    if (!playing) return;
    playhead.Advance(seconds);
    // The step that reaches the end still poses, so a clip that does not loop finishes on its
    // exact last pose.
    playing = !playhead.AtEnd();
    playhead.Pose(Object());
}

}  // namespace engine
