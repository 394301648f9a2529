/*
 * Moves the game on by one press at a time: open windows are closed first, then the current stage
 * decides what to press. Begin sets up a fresh commander and a fresh list of menu errands. It must
 * come before the first Step, because the battle branch uses the commander without checking for
 * one. Step names its press, or gives nothing when it waits or leaves the move to the commander.
 */
#include "tools/playtest/modes/faults/guide.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/host/screen.h"
#include "game/battle/game_manager.h"
#include "game/data/user_data.h"
#include "game/screens/ui_manager.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/campaign/battle_glance.h"
#include "tools/playtest/modes/tutorial_follower.h"

namespace Playtest {
namespace {

constexpr std::string_view VideoClose = "AdClose";
constexpr auto WaysOut = std::to_array<std::string_view>(
    {"StoreBuy", "NoticeClose", "PurchaseAlertClose", "ChestClose", "HeroClose", "SettingsClose",
     "DailyGiftClose", "UnlockNotice/Close", "Resume"});
// Ordered from the nearest to the battle to the farthest. With TabHome first, it would be pressed
// wherever it can be, and the map might not be reached.
constexpr auto WaysToBattle = std::to_array<std::string_view>({"MapPlay", "OpenMap", "TabHome"});
constexpr auto WaysIntoTheFight = std::to_array<std::string_view>({"MapBack", "Play"});
constexpr auto WaysFromResult = std::to_array<std::string_view>(
    {"VictoryNext", "VictoryMenu", "VictoryReplay", "DefeatMenu", "DefeatReplay"});

constexpr double PagerSlide = 0.5;

void ScrollToTop(Finger& finger) {
    for (int fling = 0; fling < 3; ++fling) {
        finger.Drag(Screen::Size() * Vec2(0.5f, 0.7f), Screen::Size() * Vec2(0.5f, 0.3f), 0.2);
    }
    finger.Wait(2);
}

}  // namespace

Stage CurrentStage() {
    const Ref<UIManager> screens = UIManager::Instance();
    // Loading is tested before the battle's manager, so a manager that exists while a screen loads
    // does not yet count as a battle.
    if (!screens || screens->IsLoading()) return Stage::Loading;
    if (!GameManager::Instance()) return Stage::Menu;
    const bool hasEnded = GameManager::Instance()->GetGameState() == GameState::END_BATTLE;
    return hasEnded ? Stage::Result : Stage::Battle;
}

void Guide::Begin(bool fights) {
    commander.emplace(finger, fights ? PlayStyle::Good : PlayStyle::Idle);
    PlanErrands();
}

// Random presses seldom scroll back to the chests, or stay with one unit until it can evolve.
void Guide::PlanErrands() {
    const int chest = random.Int(1, 4);
    const UnitID unit = At(AllUnits, random.Int(0, UnitIndex(UnitID::HERO_1)));
    errands = {"TabShop",
               fmt::format("Buy_CHEST_{}", chest),
               fmt::format("Open_CHEST_{}", chest),
               "TabUnits",
               "Card_" + NameOf(unit),
               "LevelUp",
               "LevelUp",
               "Evolve"};
}

std::optional<std::string_view> Guide::Step() {
    if (const auto pressed = TapFirstOf(WaysOut)) return pressed;
    // VideoClose is not among WaysOut, so a video is closed only once its reward is announced.
    // Until then the next line holds back the presses further down.
    if (ShowsText("reward is ready")) return TapFirstOf({&VideoClose, 1});
    if (ControlNamed(VideoClose) || ControlNamed("ChestClose")) return std::nullopt;
    switch (CurrentStage()) {
        case Stage::Loading: break;
        case Stage::Menu: return StepInMenu();
        case Stage::Battle: return StepInBattle();
        case Stage::Result:
            // A span of one name: if the way drawn cannot be tapped yet, nothing is pressed and
            // the next step draws again.
            return TapFirstOf({&At(WaysFromResult, random.Int(0, WaysFromResult.size())), 1});
    }
    return std::nullopt;
}

std::optional<std::string_view> Guide::TapFirstOf(std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (!finger.CanTap(name)) continue;
        finger.Tap(name);
        return name;
    }
    return std::nullopt;
}

std::optional<std::string_view> Guide::StepInMenu() {
    if (!errands.empty()) {
        const std::string errand = std::move(errands.front());
        // Dropped before it is tried, so a control that cannot be tapped costs a short wait and
        // does not hold the guide in the menu.
        errands.pop_front();
        if (errand.starts_with("Buy") && !ControlNamed(errand)) ScrollToTop(finger);
        if (finger.CanTap(errand)) finger.Tap(errand);
        finger.Wait(PagerSlide);
        return "a control of its errands";
    }
    const std::string highest = fmt::format("Level{}", UserData::MaxUnlockedLevel());
    if (!finger.CanTap(highest)) return TapFirstOf(WaysToBattle);
    finger.Tap(highest);
    return "the highest level";
}

std::optional<std::string_view> Guide::StepInBattle() {
    if (const auto pressed = TapFirstOf(WaysIntoTheFight)) return pressed;
    if (FollowTutorial(finger)) return "what the tutorial asks for";
    // The commander's orders are not reported, so the result is empty even when it has acted.
    if (!TutorialIsRunning() && GameManager::Instance()->GetGameState() == GameState::BATTLE) {
        commander->Act(BattleGlance::Take());
    }
    return std::nullopt;
}

}  // namespace Playtest
