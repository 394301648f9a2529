/*
 * Builds the strip along the top of the battle overlay and hands its live parts to the in-game
 * screen. Each of the three resources becomes a column, whose two labels and animator are copied
 * into the matching fields of the screen. The clock and the pause button then fill the right-hand
 * end of the same strip.
 */
#include "game/scenes/overlay/status_bar.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/motion/animator.h"
#include "game/battle/timers/battle_timer_ui.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/screens/overlay/in_game_ui.h"

namespace {

constexpr Color ComputerPlate = Color::Rgb(0xa8222e);

/// One resource: the player's amount, and the computer's beneath it.
struct Column {
    Label& player;
    Label& computer;
    Animator& highlight;
};

// The absolute sine gives two beats in one run: the scale peaks at 1.14 at progress 0.25 and 0.75,
// and is back to 1 at 0, 0.5 and 1.
void PoseHighlight(SceneObject& counter, float progress) {
    const float beat = std::abs(std::sin(progress * 2 * std::numbers::pi_v<float>));
    counter.SetLocalScale(Vec3(1 + 0.14f * beat));
    // The tint holds until progress reaches 1, so it is the final pose that turns the label white
    // again.
    counter.FindBelow<Label>()->color = progress < 1 ? Palette::Computer : Colors::White;
}

Column AddColumn(Under bar, const std::string& name, float x, std::string_view icon) {
    Image& plate = Kit::Plate(bar, "Enemy" + name, Place::At(Anchor::Top, {x + 6, -124}, {176, 50}),
                              ComputerPlate);
    AddIcon(plate, "Icon", Place::At(Anchor::Left, {30, 0}, Vec2(42)), icon);
    Label& computer = Kit::Caption(plate, "Amount", Place::Fill({54, 2, 12, 2}), "0", 34);

    Label& player = Kit::Counter(bar, name, Place::At(Anchor::Top, {x, -54}, {220, 80}), icon);
    // The animator sits on the label's parent, so the whole counter swells, icon included, and the
    // pose has to look for the label below it.
    auto& highlight = player.Object().Parent()->Add<Animator>(AnimationGraph::Make({
        {.clip = {"rest"}},
        {.clip = {"highlight", 0.7f, false, PoseHighlight}, .triggers = {"highlight"}},
    }));
    highlight.realTime = true;
    return {player, computer, highlight};
}

BattleTimerUI& AddClock(Under bar) {
    Image& well =
        Kit::Decor(bar, "Clock", Place::At(Anchor::Top, {292, -82}, {164, 134}), "kit/inset");
    AddIcon(well, "Icon", Place::At(Anchor::Top, {0, -36}, Vec2(52)), "icons/clock");
    Label& seconds = Kit::Caption(well, "Seconds", Place::BottomBand(70, 6, 10), "0", 58);

    auto& timer = well.Object().Add<BattleTimerUI>();
    timer.debugTimeTxt = seconds;
    // Nothing here turns the colour back after the rush begins.
    timer.RushTimeEvent.Bind([label = Ref(seconds)] { label->color = Palette::Ember; });
    return timer;
}

}  // namespace

void AddStatusBar(Under overlay, InGameUI& ui) {
    Image& bar = AddImage(overlay, "StatusBar", Place::TopBand(StatusBarHeight), "kit/top_bar");

    // Columns stand 242 apart and counters are 220 wide, which leaves gaps of 22.
    const Column gold = AddColumn(bar, "Gold", -398, "icons/gold");
    ui.godTxt = gold.player;
    ui.npcGoldTxt = gold.computer;
    ui.goldAnim = gold.highlight;

    const Column army = AddColumn(bar, "Army", -156, "icons/population");
    ui.playerPopulationTxt = army.player;
    ui.npcPopulationTxt = army.computer;
    ui.populationAnim = army.highlight;

    const Column miners = AddColumn(bar, "Miners", 86, "icons/miner");
    ui.playerMinerTxt = miners.player;
    ui.npcMinerTxt = miners.computer;
    ui.minerAnim = miners.highlight;

    ui.battleTimer = AddClock(bar);
    Button& pause = Kit::RoundButton(bar, "Pause", Place::At(Anchor::Top, {458, -82}, Vec2(130)),
                                     "icons/pause");
    Kit::BindSound(pause.clicked, "page_open");
    pause.clicked.Bind(ui, &InGameUI::OnPauseButton);
}
