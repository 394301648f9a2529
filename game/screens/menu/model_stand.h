#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/data/identifiers.h"

class UnitModel;

/// Where a page's preview model stands. Now and then the model shows off its attack.
class ModelStand : public Component {
public:
    /// Replaces the model with that unit's at an evolve stage.
    void Show(UnitID unit, int stage);

    /// The model celebrates for a moment.
    void Cheer();

    Ref<UnitModel> Shown() const { return model; }

private:
    Routine Perform(std::string_view opening, float seconds);

    Ref<UnitModel> model;
};
