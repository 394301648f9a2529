#pragma once

#include <functional>

#include "game/screens/game_ui_panel.h"
#include "game/screens/transitioning.h"

class IPage {
public:
    virtual ~IPage() = default;

    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

/// The base of every screen. It shows with a clip, hides with another and is then destroyed.
class Page : public Transitioning, public IPage {
public:
    GameUIPanel GameUI = GameUIPanel::WorldMap;

    void OnShow() override;
    void OnHide() override { PlayHide(); }

    /// Hides the page and then runs `action`. The first way out wins: a page that is already
    /// hiding ignores this.
    void HideThen(std::function<void()> action);

    // Pages are driven through `OnShow` and `OnHide`; these four throw.
    bool IsActive() const override;
    void SetIsActive(bool value) override;
    void Show() override;
    void Hide() override;
};

/// A page that is only switched on and off, and so lasts as long as its scene.
class ReusedPage : public Page {
public:
    void OnShow() override { Object().SetActive(true); }
    void OnHide() override { Object().SetActive(false); }
};
