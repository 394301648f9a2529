#pragma once

#include "game/screens/page.h"

/// Covers a scene change. It appears at once, and goes with its scene.
class PopupLoading : public Page {
public:
    void OnShow() override;
};

/// Tells the player that the last level has been won.
class NoticePopup : public Page {
public:
    /// Hides, and then returns to the menu.
    void OnCloseButton();
};

/// Tells the player that a purchase has failed.
class IAPAlertPanel : public Page {};

// Screens with nothing of their own yet.
class IAPConfirmPopup : public Page {};
class GamePlayPanel : public Page {};
class PreplayPanel : public Page {};
class CardPage : public Page {};

class QuestPage : public Page {
public:
    void OnQuestButton() {}
    void OnAchieveButton() {}
};
