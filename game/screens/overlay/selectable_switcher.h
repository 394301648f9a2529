#pragma once

#include "engine/base/event.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "game/battle/selectable.h"

inline namespace engine {
class Camera;
}

/// Holds one selected thing at a time.
template <class T>
class ISwitcher {
public:
    virtual void OnSelect(T& item) = 0;
    virtual void Deselect(T& item) = 0;

protected:
    ~ISwitcher() = default;
};

/// Turns a tap on the battlefield into the selection of a house or the hero.
class SelectableSwitcher : public Component, public ISwitcher<ISelectable>, public ISelection {
public:
    Ref<SelectableWrapper> defaultSelectedHouse;
    Event<ISelectable*> SelectionChangeEvent;  ///< Null after a deselection.
    LayerSet interactWithLayer;
    Ref<Camera> camera;
    Event<> OnSelectEvent;
    Event<> OnDeselectEvent;  ///< Raised while the old selection still holds.

    ISelectable* Selection() const override { return selection.Get(); }
    void SetSelection(ISelectable* value);

    /// The player's tap. It counts as a tutorial step even if nothing changes.
    void OnSelect(ISelectable& selectable) override;
    void Select(ISelectable& selectable);
    void Deselect(ISelectable& selectable) override;

    /// Selects the default house in place of whatever was picked before the battle.
    void OnBattleStart() { SwitchTo(*defaultSelectedHouse); }

private:
    void OnFrame() override;

    void SwitchTo(ISelectable& selectable);

    Ref<ISelectable> selection;
};
