/*
 * Two short tweens that answer the player, each ending with the object back at scale 1 or
 * unturned.
 */
#include "game/screens/effects/flourishes.h"

#include <cmath>
#include <numbers>

#include "engine/motion/tween.h"
#include "framework/ui/audio/audio_manager.h"

void Flourish::Pop(SceneObject& object) {
    object.SetLocalScale(Vec3(1.16f));
    Tween::Scale(object, Vec3(1), 0.35f).With(Ease::BackOut).InRealTime();
}

void Flourish::Refuse(SceneObject& object) {
    Utilities::Components::AudioManager::TryPlaySFX("denied", 1);
    const auto pose = [&object](float progress) {
        // Progress 1 reaches 6 pi, so this makes three full swings that die away to nothing.
        const float swing = std::sin(progress * 6 * std::numbers::pi_v<float>) * (1 - progress);
        object.SetLocalRotation(FromEuler({0, 0, 4 * swing}));
    };
    Tween::Progress(object, 0.4f, pose).With(Ease::Linear).InRealTime();
}
