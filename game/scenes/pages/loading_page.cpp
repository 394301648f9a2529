/*
 * Lays out the loading screen, with a bar that fills by itself. The page class is added directly
 * instead of through MakePage, so the root is stretched by hand and gets no show or hide clips.
 */
#include "game/scenes/pages/loading_page.h"

#include "engine/motion/clip_player.h"
#include "engine/motion/ease.h"
#include "game/scenes/kit/kit.h"
#include "game/screens/small_pages.h"

void AddTitleArt(Under parent) {
    Kit::Backdrop(parent, "backdrops/loading");
    AddIcon(parent, "Logo", Place::Centred({960, 440}, {0, 480}), "brand/logo");
}

void BuildLoadingPage(SceneObject& root) {
    // The page gets a few frames, and the last stays up while the next scene is built.
    constexpr float FillSeconds = 0.05f;

    Rectangle::Of(root).SetPlacement(Place::Fill());
    root.Add<PopupLoading>();
    AddTitleArt(root);
    Kit::Caption(root, "Caption", Place::Centred({600, 80}, {0, -740}), "Loading...", 56);

    Image& bar = Kit::Bar(root, "Progress", Place::Centred({800, 52}, {0, -820}), Palette::Gold);
    bar.SetFill(0);
    // Easing out makes the bar quick at first: halfway through the time it is already three
    // quarters full.
    const auto pose = [](SceneObject& fill, float progress) {
        fill.Get<Image>().SetFill(Eased(Ease::QuadOut, progress));
    };
    auto& filling = bar.Object().Add<ClipPlayer>(MotionClip{"fill", FillSeconds, false, pose});
    filling.playsOnEnable = true;
    filling.realTime = true;
}
