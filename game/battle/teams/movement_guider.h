#pragma once

#include "engine/physics/layers.h"
#include "engine/scene/component.h"

inline namespace engine {
class Camera;
}

class BasicUnit;
class Hero;
class ISelection;

/// Turns a tap on the ground into a move order for the selected hero.
class MovementGuider : public Component {
public:
    /// The ground and the selectables, so that a tap on one of those orders nothing.
    LayerSet interactWithLayer;
    Ref<Camera> camera;
    Ref<ISelection> selectableSwitcher;
    Template<BasicUnit> markEffect;

private:
    void OnFrame() override;

    void Send(Hero& hero, Vec3 point);
};
