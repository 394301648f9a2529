#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/screens/page.h"

class RateUIElement;
class SpinManager;

/// What the victory and defeat pages share: the battle's score, the slot machine, the video bonus
/// and the ways out of the battle. Of those, the first one taken wins.
class ResultPanel : public Page {
public:
    /// Seconds after which the menu button appears.
    static constexpr float MenuDelay = 3;

    Ref<Button> m_ButtonMenu;  ///< Starts inactive, like the spin button and the coin effect.
    Ref<Button> m_ButtonReplay;
    Ref<Button> spinButton;  ///< Offers the video.
    Ref<SceneObject> coinEffectGO;
    Ref<Label> levelTxt;
    Ref<Label> timeResultTxt;
    Ref<Label> killTxt;
    Ref<RateUIElement> stars;
    Ref<SpinManager> spinner;

    void OnShow() override;

    /// Also shows an interstitial, if one is ready.
    void OnHide() override;

    void OnMenuButton();
    void OnReplayButton();

    /// Offers, once, a video that pays the reel's gold a second time.
    void ShowVideoReward();

protected:
    explicit ResultPanel(std::string_view videoPlacement) : videoPlacement(videoPlacement) {}

    /// An override calls this too.
    void OnStart() override;

    virtual void RecordResult(int level) = 0;

    /// After the result has been recorded and the video offered.
    virtual void OnResultShown() {}

private:
    void OfferVideo();
    void ShowScore(int level);
    void GrantBonus();
    void LeaveBattle(std::function<void()> loadScene);

    std::string_view videoPlacement;
    bool wasShown = false;
};
