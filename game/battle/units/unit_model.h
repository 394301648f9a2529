#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Animator;
class ModelRenderer;
}  // namespace engine

enum class UnitEvolve { EVOLVE_1, EVOLVE_2, EVOLVE_3, EVOLVE_4, EVOLVE_5, NONE };

/// The figure that a unit wears in battle, and that the upgrade and hero pages show.
class UnitModel : public Component {
public:
    /// The second of every attack clip at which the weapon strikes.
    static constexpr float BlowInClip = 0.5f;

    Ref<Animator> anim;
    Ref<SceneObject> lefttHand;
    Ref<SceneObject> rightHand;
    std::vector<Ref<ModelRenderer>> skinneds;

    // Each holds one material for each renderer.
    std::vector<Material> blue;
    std::vector<Material> red;
    std::vector<Material> upgradeMats;

    float scaleFactor = 1;  ///< Its size on a page.

    /// A model starts in the player's colours.
    void SetTeam(TeamID newTeam);
    void SetMatInUpgradeMode() { Wear(upgradeMats); }
    void SetScale() { Object().SetLocalScale(Vec3(scaleFactor)); }

private:
    void Wear(const std::vector<Material>& materials);

    TeamID team = TeamID::PLAYER;
};
