#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/identifiers.h"

/// The card that shows one reward of a chest.
class ChestRewardUI : public Component {
public:
    RewardType rewardType = RewardType::GOLD;
    Ref<Label> valueTxt;
    Ref<Image> iconImg;
    Ref<Label> nameTxt;

    void SetValue(int value) { valueTxt->SetNumber(value); }

    /// Shows whose cards were won.
    void SetUnit(UnitID unit);
};
