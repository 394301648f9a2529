/*
 * Answers a tab's toggle by moving its icon and swapping the picture on its face; opening also
 * draws the shared indicator over.
 */
#include "game/screens/home/pagination_toggle.h"

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace {

Image& FaceOf(const Toggle& toggle) { return toggle.face->Object().Get<Image>(); }

}  // namespace

void PaginationToggle::OnCreate() {
    triggerToggle->changed.Add(this, &PaginationToggle::OnToggleChangeState);
}

void PaginationToggle::AnimateOpenEffect() {
    const Vec3 underTab{Position().x, indicatorTF->Position().y, Position().z};
    // Another tab may have left a tween running on the shared indicator, and two would pull it in
    // different directions.
    Tween::KillAllOf(*indicatorTF);
    Tween::Move(*indicatorTF, underTab, animateTime).With(openEase);
    Tween::KillAllOf(*iconTF);
    // Rises by half the toggle's height: 60 for a toggle 120 high.
    Tween::MoveLocalY(*iconTF, triggerToggle->Rect().Height() / 2, animateTime).With(openEase);
    FaceOf(*triggerToggle).standInPicture = triggerToggle->selectedPicture;
}

void PaginationToggle::AnimateCloseEffect() {
    Tween::KillAllOf(*iconTF);
    Tween::Move(*iconTF, Position(), animateTime).With(closeEase);
    FaceOf(*triggerToggle).standInPicture = triggerToggle->disabledPicture;
}
