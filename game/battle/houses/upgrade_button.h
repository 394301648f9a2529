#pragma once

#include "engine/physics/pressable.h"
#include "game/battle/houses/house.h"

/// Starts an age upgrade when its collider is pressed, with no payment and no check.
class UpgradeButton : public Pressable {
public:
    Ref<House> house;

private:
    void OnPressed() override { house->Upgrade(); }
};
