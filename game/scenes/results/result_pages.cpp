/*
 * Builds the victory and defeat pages from one common body. That body stacks the emblem and
 * ribbon, the score, the spinner with its gold reel, the video offer and the menu button, and
 * stores the live parts in the page. Each page then sets its type of spin, fills the rest of the
 * spinner, with card reels after a victory and advice after a defeat, and adds its own buttons to
 * the bottom row. Several parts are built switched off, and wait for the page to show them.
 */
#include "game/scenes/results/result_pages.h"

#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/pages/page_templates.h"
#include "game/scenes/results/reels.h"
#include "game/screens/map/rate_ui_element.h"
#include "game/screens/results/defeat_panel.h"
#include "game/screens/results/spin_manager.h"
#include "game/screens/results/victory_panel.h"

namespace {

// Heights above the middle of the screen, from the top down.
constexpr float EmblemY = 670;
// These are centres, so a change in height moves both edges. The ribbon, 170 tall, reaches down to
// 335, and the level line, 70 tall, up to 330.
constexpr float RibbonY = 420;
constexpr float LevelY = 295;
constexpr float StarsY = 165;
constexpr float ScoreY = 20;
// The well is 330 tall and spans -60 to -390, between the counters, which end at -20, and the
// video offer, which starts at -427.
constexpr float ReelsY = -225;
constexpr float VideoY = -497;
// The row spans -635 to -785, and the panel ends at -860.
constexpr float ButtonsY = -710;

// Leaves 50 on each side of the panel, which is 980 wide.
constexpr float ContentWidth = 880;
// Reels are 280 wide, so 10 is left between neighbours. Three of them take 860 of the well's 900.
constexpr float ReelSpacing = 290;
constexpr float ButtonHeight = 150;

// The views do not own their text. Both moods are made from literals, which outlive them.
struct Mood {
    std::string_view title;
    std::string_view emblem;
    std::string_view ribbon;
    Color backdropTint;
    Color rays;
};

/// The backdrop, the emblem and the empty panel. Gives the window that holds the latter two.
Rectangle& AddStage(SceneObject& root, const Mood& mood) {
    Kit::Backdrop(root, "backdrops/pattern").color = mood.backdropTint;
    // The page's transition finds the part that pops by the name "Window". The backdrop stays
    // outside it, on the root, and so only fades with the page.
    Rectangle& window = AddRectangle(root, "Window", Place::Centred({1080, 1920}));
    Kit::Rays(window, Place::Centred(Vec2(1400), {0, EmblemY - 60}), mood.rays).glow = 1;
    Image& emblem =
        AddIcon(window, "Emblem", Place::Centred({640, 480}, {0, EmblemY}), mood.emblem);
    Kit::PopIn(emblem.Object(), 0.1f);
    AddImage(window, "Panel", Place::Centred({980, 1290}, {0, -215}), "kit/panel");
    Kit::Ribbon(window, Place::Centred({840, 170}, {0, RibbonY}), mood.ribbon, mood.title)
        .format.size = 84;
    return window;
}

RateUIElement& AddStars(Under window) {
    Rectangle& row = AddRectangle(window, "Rating", Place::Centred({570, 180}, {0, StarsY}));
    auto& stars = row.Object().Add<RateUIElement>();
    stars.startList = Kit::Stars(row, Place::Fill(), 3);
    // The stars pop in one after another, at 0.35, 0.57 and 0.79 seconds, each with its own sound.
    for (float delay = 0.35f; const Ref<SceneObject>& star : stars.startList) {
        Kit::PopIn(*star, delay, "reel_stop");
        delay += 0.22f;
    }
    return stars;
}

void AddScore(ResultPanel& page, Under window) {
    page.levelTxt = Kit::Caption(window, "Level", Place::Centred({600, 70}, {0, LevelY}), "", 54);
    page.stars = AddStars(window);
    page.timeResultTxt =
        Kit::Counter(window, "Time", Place::Centred({270, 80}, {-160, ScoreY}), "icons/clock");
    page.killTxt =
        Kit::Counter(window, "Kills", Place::Centred({270, 80}, {180, ScoreY}), "icons/skull");
}

/// With the gold reel on the left, and room for more.
SpinManager& AddSpinner(Under window) {
    // The well is 20 wider than the content, which gives the outer reels a margin of 20 on each
    // side.
    Image& well = Kit::Decor(window, "Spinner",
                             Place::Centred({ContentWidth + 20, 330}, {0, ReelsY}), "kit/inset");
    auto& spinner = well.Object().Add<SpinManager>();
    spinner.goldSprite = Picture::Load("icons/gold");
    spinner.slotMachine_1 = AddReel(well, "GoldReel", {-ReelSpacing, 0}, ReelKind::Gold);
    return spinner;
}

SceneObject& AddCoinEffect(Under window) {
    // A point without size at the centre of the gold reel, so the badge and the coins are placed
    // relative to that reel.
    Rectangle& effect =
        AddRectangle(window, "Bonus", Place::Centred(Vec2(0), {-ReelSpacing, ReelsY}));
    Image& badge = Kit::Decor(effect, "Badge", Place::Centred(Vec2(120), {-105, 135}),
                              "kit/button_round_green");
    Kit::Caption(badge, "Multiple", Place::Fill({8, 4, 8, 14}), "x2", 56);
    Kit::PopIn(badge.Object(), 0, "coins");

    Burst& coins = Kit::Fountain(effect, Vec2(0), "effects/coin");
    coins.lean = 14;  // Towards the middle, since the gold reel is on the left.
    coins.spread = 28;
    coins.count = 70;
    coins.pieceSize = 84;
    coins.speed = 2100;
    coins.lifeTime = 1.8f;
    coins.emitTime = 0.7f;
    // Together with the switched-off effect below, this makes a single SetActive enough to start
    // the coins.
    coins.playsWhenEnabled = true;
    effect.Object().SetActive(false);
    return effect.Object();
}

/// The button covers a line of text, which takes its place once the offer has gone.
void AddVideoOffer(ResultPanel& page, Under window) {
    // Added before the button, so that the button is drawn over it. Both share a centre, and 600
    // by 140 covers 500 by 60.
    Kit::Prose(window, "Collected", Place::Centred({500, 60}, {0, VideoY}), "Rewards collected", 44,
               Palette::Muted);
    // The page's own name goes in front, so the victory and defeat buttons have different names.
    Button& offer = Kit::TextButton(window, page.Object().Name() + "Video",
                                    Place::Centred({600, 140}, {0, VideoY}), "DOUBLE GOLD",
                                    Kit::Hue::Gold, "icons/video");
    offer.clicked.Bind(page, &ResultPanel::ShowVideoReward);
    offer.Object().SetActive(false);
    page.spinButton = offer;
}

/// A faint socket holds the button's place until it appears.
Button& AddMenuButton(ResultPanel& page, Under window) {
    // The centre is at (150 - 880) / 2 = -365, so the button's left edge falls at -440, the edge
    // of the content.
    const RectPlacement place =
        Place::Centred(Vec2(ButtonHeight), {(ButtonHeight - ContentWidth) / 2, ButtonsY});
    Kit::RoundBadge(window, "MenuSocket", place, "icons/home", Kit::Hue::Grey,
                    Colors::White.WithAlpha(0.35f));
    Button& menu = Kit::RoundButton(window, page.Object().Name() + "Menu", place, "icons/home");
    Kit::PopIn(menu.Object());
    menu.Object().SetActive(false);
    return menu;
}

/// Everything but the card reels and the buttons to play on. Gives the window.
Rectangle& BuildResultPage(ResultPanel& page, const Mood& mood) {
    Rectangle& window = AddStage(page.Object(), mood);
    AddScore(page, window);
    // Must be set before this function returns, as both page builders go on to use page.spinner.
    page.spinner = AddSpinner(window);
    AddVideoOffer(page, window);
    Kit::Decor(window, "Divider", Place::Centred({ContentWidth, 12}, {0, -605}), "kit/divider");
    page.m_ButtonMenu = AddMenuButton(page, window);
    return window;
}

/// Spans that stretch of the bottom row.
RectPlacement InButtonRow(float left, float right) {
    // From -90 to 440, for example, the button is 530 wide and centred at 175.
    return Place::Centred({right - left, ButtonHeight}, {(left + right) / 2, ButtonsY});
}

}  // namespace

void BuildVictoryPage(SceneObject& root) {
    auto& page = MakePage<VictoryPanel>(root);
    Rectangle& window = BuildResultPage(
        page, {"VICTORY", "brand/victory", "kit/ribbon_gold", Colors::White, Palette::Player});

    SpinManager& spinner = *page.spinner;
    spinner.spinType = SpinManager::SpinType::Victory;
    // The card reels go to the middle and the right of the well, beside the gold reel that the
    // common body has put on the left.
    spinner.slotMachine_2 = AddReel(spinner, "FirstCardReel", {0, 0}, ReelKind::Cards);
    spinner.slotMachine_3 = AddReel(spinner, "SecondCardReel", {ReelSpacing, 0}, ReelKind::Cards);

    // The menu button ends at -290. Replay runs from -270 to -120 and the next button starts at
    // -90, so the row ends flush with the content at 440.
    page.m_ButtonReplay = Kit::RoundButton(window, "VictoryReplay",
                                           InButtonRow(-270, -270 + ButtonHeight), "icons/replay");
    page.m_ButtonNext = Kit::TextButton(window, "VictoryNext", InButtonRow(-90, ContentWidth / 2),
                                        "NEXT", Kit::Hue::Green, "icons/next");
    // Added after the spinner, so that the coins fly in front of the reels.
    page.coinEffectGO = AddCoinEffect(window);
    Kit::Confetti(window, {0, EmblemY - 100});
}

void BuildDefeatPage(SceneObject& root) {
    auto& page = MakePage<DefeatPanel>(root);
    Rectangle& window = BuildResultPage(page, {"DEFEAT", "brand/defeat", "kit/ribbon_red",
                                               Color::Rgb(0xe0625a), Palette::Computer * 0.6f});

    page.spinner->spinType = SpinManager::SpinType::Defeat;
    // The note spans -140 to 430, the room of the two card reels, and the gold reel ends at -150.
    // The second and third machines are left unset on this page.
    Image& note = Kit::Decor(*page.spinner, "Advice", Place::Centred({570, 296}, {145, 0}),
                             "kit/panel_light");
    Kit::Prose(note, "Text", Place::Fill({40, 30, 40, 40}),
               "Spend your gold on stronger units in the menu, then strike again!", 44,
               Palette::Script);

    // With no separate replay button, this one takes the whole row from -260 to 440, 30 clear of
    // the menu button.
    page.m_ButtonReplay =
        Kit::TextButton(window, "DefeatReplay", InButtonRow(-260, ContentWidth / 2), "TRY AGAIN",
                        Kit::Hue::Green, "icons/replay");
    page.coinEffectGO = AddCoinEffect(window);
}
