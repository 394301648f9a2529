/*
 * Holds its object at zero scale when enabled, then springs it to full size after the delay.
 */
#include "game/screens/effects/pop_in.h"

void PopInEffect::OnEnable() {
    Object().SetLocalScale(Vec3(0));
    *growth = Tween::Scale(Object(), Vec3(1), 0.35f)
                  .With(Ease::BackOut)
                  .After(delay)
                  .InRealTime()
                  .WhenStarted([this] { popped.Raise(); });
}
