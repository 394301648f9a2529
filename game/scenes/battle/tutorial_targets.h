#pragma once

#include "engine/base/ref.h"

inline namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class InGameUI;
class NewNPC;

/// The controls and places of the battle scene that the level tutorials point at.
struct TutorialTargets {
    Ref<Button> trainMiner;
    Ref<Button> trainMelee1;
    Ref<Button> trainMelee2;
    Ref<Button> trainArcher1;
    Ref<Button> trainArcher2;
    Ref<Button> cancelMelee1;
    Ref<Button> cancelArcher1;
    Ref<Button> upgrade;
    Ref<Button> stance;

    /// The player's. Each object carries its tower's collider; its model is a child.
    Ref<SceneObject> centreHouse;
    Ref<SceneObject> meleeHouse;
    Ref<SceneObject> archerHouse;

    Ref<SceneObject> heroPoint;
    Ref<SceneObject> viewSlider;
    Ref<SceneObject> selectionHint;
    Ref<NewNPC> npc;
    Ref<InGameUI> overlay;
};
