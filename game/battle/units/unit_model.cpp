/*
 * Dresses a model's renderers in material sets matched by index.
 */
#include "game/battle/units/unit_model.h"

#include "engine/base/error.h"
#include "engine/render/model_renderer.h"

void UnitModel::SetTeam(TeamID newTeam) {
    // Relies on a new model already wearing blue.
    if (newTeam == team) return;
    team = newTeam;
    Wear(team == TeamID::PLAYER ? blue : red);
}

void UnitModel::Wear(const std::vector<Material>& materials) {
    for (std::size_t i = 0; i < skinneds.size(); ++i) skinneds[i]->material = At(materials, i);
}
