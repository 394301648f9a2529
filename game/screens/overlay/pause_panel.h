#pragma once

#include "game/screens/page.h"

inline namespace engine {
class Label;
}

/// Pauses the battle for as long as it shows. One page serves every pause.
class PausePanel : public ReusedPage {
public:
    Ref<Label> playingLevelTxt;

    void OnShow() override;
    void OnHide() override;

    void OnResumeButton();
    void OnQuitButton();

    /// The map takes this page's place, so the battle runs on beneath it.
    void OnWorldMapButton();
};
