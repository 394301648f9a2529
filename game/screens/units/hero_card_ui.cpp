/*
 * Fills one unit card from values that the caller has worked out, apart from the lock, which it
 * looks up itself.
 */
#include "game/screens/units/hero_card_ui.h"

#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/game_utilities.h"
#include "game/data/user_data.h"
#include "game/screens/units/progress_bars.h"

void HeroCardUI::SetData(const std::shared_ptr<Picture>& avatar,
                         const std::shared_ptr<Picture>& typeIcon, int age, int level,
                         int evolveProgress, int maxEvolveProgress, int lvlProgress,
                         int maxLvlProgress) {
    avatarImg->picture = avatar;
    typeIconImg->picture = typeIcon;
    levelTxt->SetText("LEVEL " + ToText(level));
    ageTxt->SetText(GameUtilities::ConvertAgeText(age));
    // Both bars also raise their `CompletedEvent` here when the value has reached its maximum.
    evolveProgressBar->UpdateProgress(evolveProgress, maxEvolveProgress);
    levelProgessBar->UpdateProgress(lvlProgress, maxLvlProgress);
    // Read by `id`, which must therefore be set before this call.
    lockGO->SetActive(!UserData::GetUnitUnlockState(id));
}
