/*
 * Fills a hero's card and boils its figures down to one state. SetData ends in ChangeState, which
 * shows or hides the lock and summon parts, and OnClick later consults the same state.
 */
#include "game/screens/heroes/hero_brief_info_car.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/hard_data.h"
#include "game/screens/effects/flourishes.h"
#include "game/screens/units/progress_bars.h"

void HeroBriefInfoCar::SetData(bool isLock, int evolveProgress, int maxEvolveProgress,
                               int cardProgress, int maxCardProgress, const HardData& hardData) {
    avatarImg->picture = isLock ? hardData.GetUnitAvatarLock(id, 0) : hardData.GetUnitAvatar(id, 0);
    evolveProgressBar->UpdateProgress(evolveProgress, maxEvolveProgress);
    cardProgessBar->UpdateProgress(cardProgress, maxCardProgress);
    heroName->SetText(hardData.GetUnitName(id));

    using enum ButtonState;
    // The order of the tests matters: a lock outranks everything, and a full hero is never offered
    // an upgrade. With 10 of 10 cards, progress 0 gives Summon and 2 of 4 gives ReadyUpgrade; with
    // 3 of 10 cards, both give Unlock.
    if (isLock) return ChangeState(Lock);
    if (evolveProgress == maxEvolveProgress) return ChangeState(Full);
    if (cardProgress < maxCardProgress) return ChangeState(Unlock);
    ChangeState(evolveProgress == 0 ? Summon : ReadyUpgrade);
}

void HeroBriefInfoCar::ChangeState(ButtonState newState) {
    state = newState;
    summonGO->SetActive(state == ButtonState::Summon);
    lockGO->SetActive(state == ButtonState::Summon || state == ButtonState::Lock);
    lockHintGO->SetActive(state == ButtonState::Lock);
}

void HeroBriefInfoCar::OnClick() {
    if (state == ButtonState::Lock) return Flourish::Refuse(Object());
    ClickEvent.Raise(id);
}
