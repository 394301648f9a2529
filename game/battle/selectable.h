#pragma once

#include "engine/scene/component.h"

/// How far from the camera a tap reaches.
inline constexpr float TapReach = 500;

/// Something that the player can pick with a tap: a house, the hero, or the handle of either.
class ISelectable {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectable() = default;
};

class IPickSound {
public:
    virtual void MakePickSound() = 0;

protected:
    ~IPickSound() = default;
};

/// The handle that a tap hits. It stands in for the selectable on its parent object.
class SelectableWrapper : public Component, public ISelectable {
public:
    Ref<ISelectable> forwardSelectable;  ///< Found at creation.

    void OnSelect() override { forwardSelectable->OnSelect(); }
    void OnDeselect() override { forwardSelectable->OnDeselect(); }

private:
    void OnCreate() override {
        if (SceneObject* owner = Object().Parent()) forwardSelectable = owner->Find<ISelectable>();
    }
};

/// What the battle needs of the overlay's selection.
class ISelection {
public:
    /// Null when nothing is selected.
    virtual ISelectable* Selection() const = 0;
    virtual void Deselect(ISelectable& selectable) = 0;

protected:
    ~ISelection() = default;
};
