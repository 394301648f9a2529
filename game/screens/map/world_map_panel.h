#pragma once

#include <vector>

#include "game/screens/page.h"

inline namespace engine {
class Button;
class Label;
class Rectangle;
class ScrollView;
}  // namespace engine

class LandUI;

/// The level select, in the menu or over a battle. It is filled once, when it is first shown.
class WorldMapPanel : public ReusedPage {
public:
    Ref<Button> m_ButtonBack;
    Ref<Button> m_ButtonPlay;
    Ref<Label> playingLevelTxt;  ///< Says which level the play button starts.
    Ref<Rectangle> container;    ///< Its pivot is on its bottom edge.
    Ref<Rectangle> lastPlayingLevelMarkTF;
    std::vector<Ref<LandUI>> landUIList;  ///< Element n - 1 is level n.
    Ref<ScrollView> scrollRect;

    /// Loads every level reached so far, and marks and scrolls to the highest.
    void LoadPageData();
    void MarkPlayingLevel(SceneObject& parent);

    /// From 0, the bottom of the map, to 1.
    void FocusTo(float percent);

    void OnBackButton();

    /// Starts the level last played. It is neither reported nor counted as a play.
    void OnPlayButton();

private:
    void OnStart() override;
    float ScrollPositionOf(int level, const LandUI& land) const;
};
