/*
 * Plays the campaign level by level, from the furthest unlocked one to the last one asked for.
 * Play advances after a win, WinLevel repeats a level until it is won or the loss limit is
 * reached, and Fight takes one battle from its start to the result page. Within a battle, Command
 * gives the Commander a fresh glance at a steady pace. The steps hand over at known screens, the
 * menu or a result page, and wait for these before they press on.
 */
#include "tools/playtest/modes/campaign/campaign.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/scene/clock.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/screens/ui_manager.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/campaign/battle_glance.h"
#include "tools/playtest/modes/campaign/commander.h"
#include "tools/playtest/modes/campaign/quartermaster.h"
#include "tools/playtest/modes/tutorial_follower.h"

namespace Playtest {
namespace {

constexpr int secondsPerTraceLine = 10;

/// How much longer than its clock a battle may take, for the notices that hold it up.
constexpr double overtimeLimit = 60;

// Reads UIManager unchecked once a GameManager exists; Play therefore waits for UIManager first.
bool IsInBattle() { return GameManager::Instance() && !UIManager::Instance()->IsLoading(); }

bool BattleHasEnded() { return GameManager::Instance()->GetGameState() == GameState::END_BATTLE; }

class Campaign {
public:
    Campaign(Finger& finger, const CampaignSettings& settings, std::ostream& out)
        : finger(finger), settings(settings), out(out) {}

    CampaignResult Play() {
        finger.WaitUntil("the menu or the first battle",
                         [this] { return UIManager::Instance() && (IsInBattle() || IsInMenu()); });
        // A save that has unlocked level 7 still plays level 5 if that is the last one asked for.
        result.level = std::min(UserData::MaxUnlockedLevel(), settings.lastLevel);
        while (WinLevel()) {
            // Must come before the loop can break, so that the notice after the highest level is
            // read even when the campaign ends there.
            if (result.level == GameConstant::MaxLevel) ReadClosingNotice();
            result.isComplete = result.level == settings.lastLevel;
            // Stops with the victory page still open, unless the closing notice has just led back
            // to the menu.
            if (result.isComplete) break;
            ReturnToMenu("VictoryMenu");
            ++result.level;
        }
        return result;
    }

private:
    bool IsInMenu() const {
        return !UIManager::Instance()->IsLoading() && finger.CanTap("OpenMap");
    }

    /// A win leaves the victory page open.
    bool WinLevel() {
        for (int losses = 0; losses < settings.lossLimit; ++losses) {
            // The game may open straight in a battle, which is then fought as it stands. After a
            // defeat the menu is open, so the level is entered again.
            if (!IsInBattle()) EnterLevel();
            if (Fight()) return true;
            ReturnToMenu("DefeatMenu");
        }
        return false;
    }

    void EnterLevel() {
        // Comes before the map is opened, so that what is bought serves in this battle and shows
        // in the trace below.
        SpendRewards(finger, settings.style);
        if (settings.traces) out << "  " << DescribeArmy() << '\n';
        finger.TapWhenReady("OpenMap");
        finger.TapWhenReady(fmt::format("Level{}", result.level));
        finger.WaitUntil("the battle", IsInBattle);
    }

    bool Fight() {
        const bool isTutorial = GameData::Current().PlayingLevelData().isTutorial;
        // A tutorial not yet passed is led through by FinishTutorial; otherwise the battle waits
        // for its Play button.
        isTutorial && !UserData::HasPassTut(result.level) ? FinishTutorial(finger)
                                                          : finger.TapWhenReady("Play");
        Command();

        const GameManager& battle = *GameManager::Instance();
        // The battle names the side that failed, so a win is the enemy's failure.
        const bool isWon = battle.FailTeamId() == TeamID::ENEMY;
        ++result.battles;
        out << fmt::format("level {} {} {}s\n", result.level, isWon ? "won" : "lost",
                           battle.TimeResult())
            << std::flush;
        // The page may come some time after the battle's end, and the caller's next tap is on this
        // button.
        finger.WaitUntil("the result page",
                         [&] { return finger.CanTap(isWon ? "VictoryMenu" : "DefeatMenu"); });
        return isWon;
    }

    void Command() {
        Commander commander(finger, settings.style);
        // In real time: with 180 s on the clock the battle may take 240 s before it counts as
        // stuck.
        const double deadline = Clock::RealNow() + BattleGlance::Take().secondsLeft + overtimeLimit;
        int nextTrace = 0;
        while (!BattleHasEnded()) {
            const double now = Clock::RealNow();
            if (now > deadline) throw Error("The battle of level {} does not end.", result.level);

            // Taken anew each turn, as the last one went stale when frames passed in the wait.
            const BattleGlance battle = BattleGlance::Take();
            if (settings.traces && battle.secondsSpent >= nextTrace) {
                out << battle.Describe() << '\n';
                // Counted from the line just written: one at 12 s puts the next at 22 s or later.
                nextTrace = battle.secondsSpent + secondsPerTraceLine;
            }
            // A turn that closes the notice gives no order.
            if (!CloseUnlockNotice()) commander.Act(battle);
            // Waits for what is left of the turn: at 0.5 s a press, with 0.2 s already used, 0.3
            // s.
            finger.Wait(now + settings.secondsPerPress - Clock::RealNow());
        }
    }

    bool CloseUnlockNotice() {
        if (!UIManager::Instance()->CurrentPage()) return false;
        if (!finger.CanTap("UnlockNotice/Close")) return false;
        finger.Tap("UnlockNotice/Close");
        return true;
    }

    void ReturnToMenu(std::string_view control) {
        finger.TapWhenReady(control);
        finger.WaitUntil("the menu", [this] { return IsInMenu(); });
    }

    void ReadClosingNotice() {
        finger.TapWhenReady("VictoryNext");
        finger.TapWhenReady("NoticeClose");
        finger.WaitUntil("the menu", [this] { return IsInMenu(); });
    }

    Finger& finger;
    // Held by reference, so the caller's settings must last for the whole run.
    const CampaignSettings& settings;
    std::ostream& out;
    CampaignResult result;
};

}  // namespace

CampaignResult PlayCampaign(Finger& finger, const CampaignSettings& settings, std::ostream& out) {
    return Campaign(finger, settings, out).Play();
}

}  // namespace Playtest
