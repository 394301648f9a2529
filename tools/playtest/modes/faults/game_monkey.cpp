#include "tools/playtest/modes/faults/game_monkey.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/log_tap.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/screens/ui_manager.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/faults/bookkeeper.h"
#include "tools/playtest/modes/faults/guide.h"

namespace Playtest {
namespace {

constexpr double SecondsPerPress = 0.5;

/// The guide's time for any stage, beyond a battle's own.
constexpr double StageLimit = 60;

/// A tutorial that points at the field covers every control, and chance may never find the spot.
/// After so long the guide takes over, and only its failure is a dead end.
constexpr double Patience = 20;

/// The longest spell of random presses: the menu has the most to press.
float LongestSpellIn(Stage stage) { return stage == Stage::Menu ? 180 : 15; }

class GameMonkey {
public:
    GameMonkey(Finger& finger, const MonkeySettings& settings)
        : finger(finger), settings(settings), random(settings.seed * 0x9E3779B9) {
        finger.afterFrame = [this] { Watch(); };
    }

    GameMonkey(const GameMonkey&) = delete;
    GameMonkey& operator=(const GameMonkey&) = delete;
    ~GameMonkey() { finger.afterFrame = {}; }

    Tally Play() {
        monkey.Repeat(settings.seconds, [this] { isGuided ? FollowGuide() : RunWild(); });
        tally["random gestures"] = monkey.Gestures();
        for (const auto& [name, taps] : monkey.ControlsTapped()) tally["tap " + name] = taps;
        return tally;
    }

private:
    void RunWild() {
        monkey.Act();
        if (Clock::RealNow() < spellEnd && monkey.SecondsWithoutControls() < Patience) return;
        isGuided = true;
        guidedStage = CurrentStage();
        guide.Begin(random.Unit() < 0.7f);
        timeLeft = StageLimit;
        // Twice, for a tutorial and for the random presses, which may hold the battle's clock.
        if (guidedStage == Stage::Battle) {
            timeLeft += 2 * GameData::Current().PlayingLevelData().battleTime;
        }
    }

    void FollowGuide() {
        if (const Stage stage = CurrentStage(); stage != guidedStage) return BeginSpell(stage);
        if (timeLeft < 0) throw Error("A dead end: the game does not go on from here.");

        const double start = Clock::RealNow();
        if (const auto pressed = guide.Step()) {
            monkey.Note(fmt::format("the guide taps {}", *pressed));
        } else if (guidedStage == Stage::Battle && random.Unit() < 0.15f) {
            // The guide takes the next turn, so it closes a pause page before that can be quit.
            monkey.Act();
        }
        finger.Wait(SecondsPerPress);
        timeLeft -= Clock::RealNow() - start;
    }

    void BeginSpell(Stage stage) {
        if (stage == Stage::Loading) {
            guidedStage = stage;
            timeLeft = StageLimit;
            return monkey.Act();
        }
        isGuided = false;
        spellEnd = Clock::RealNow() + random.Float(0, LongestSpellIn(stage));
    }

    void Watch() {
        for (const LogLine& line : log.Take()) {
            if (line.level >= LogLevel::Error) throw Error("The game logged \"{}\".", line.text);
        }
        if (const auto change = bookkeeper.Check()) ++tally[std::string(*change)];
        CountPage();
        if (settings.afterFrame) settings.afterFrame();
    }

    void CountPage() {
        const Ref<UIManager> screens = UIManager::Instance();
        const Ref<Page> page = screens ? screens->CurrentPage() : nullptr;
        if (std::exchange(lastPage, page) == page || !page) return;
        const bool isOverBattle = page->GameUI == GameUIPanel::WorldMap && GameManager::Instance();
        ++tally[fmt::format("page {}{}", PlainName(page->Object()),
                            isOverBattle ? " over a battle" : "")];
    }

    Finger& finger;
    const MonkeySettings& settings;
    RandomStream random;
    Monkey monkey{finger, settings.seed};
    Guide guide{finger, random};
    LogTap log;
    Bookkeeper bookkeeper;
    Tally tally;
    Ref<Page> lastPage;

    bool isGuided = false;
    double spellEnd = 0;
    Stage guidedStage = Stage::Loading;
    double timeLeft = 0;
};

}  // namespace

Tally PlayGameAtRandom(Finger& finger, const MonkeySettings& settings) {
    return GameMonkey(finger, settings).Play();
}

}  // namespace Playtest
