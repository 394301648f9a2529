#pragma once

#include "engine/ui/pager.h"

/// The main menu's row of pages.
class GameUI : public Pager {
public:
    void OnEnergyButton() {}
    void OnDiamondButton() {}
    void OnGoldButton() {}
};

/// What the menu does as its pages turn.
class PageEvent : public Component {
public:
    void StartCall();

    /// Closes whatever page the screen manager has open.
    void SelectionPageChangeCall();
    void SelectionPageEndCall();
};
