#include "tools/playtest/modes/faults/victim.h"

#include <unistd.h>

#include <csignal>
#include <ctime>
#include <ratio>
#include <string_view>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/storage/storage.h"
#include "game/scenes/game.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/faults/game_monkey.h"

namespace Playtest {
namespace {

/// In seconds on the wall clock.
constexpr float LongestLife = 0.6f;
constexpr float UsualCommit = 150e-6f;

/// In seconds of game time. No victim lives to see the end of it.
constexpr double Forever = 1e6;

/// The kernel's timer strikes wherever the process happens to be, far more exactly than a parent
/// that must first be woken.
void KillIn(float seconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto nanoseconds = static_cast<long>(seconds * 1e9) + 1;
    const itimerspec delay{
        .it_value = {nanoseconds / std::nano::den, nanoseconds % std::nano::den}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 ||
        timer_settime(timer, 0, &delay, nullptr) != 0) {
        throw Error("Cannot set the timer of the kill.");
    }
}

/// Packs are bought far more often than anything else happens, and chests are opened least.
float OddsOfAKillIn(std::string_view change) {
    if (change.starts_with("pack")) return 0.05f;
    return change == "chest opened" ? 0.7f : 0.25f;
}

void Testify(const Testimony& testimony) {
    if (write(STDOUT_FILENO, &testimony, sizeof testimony) != sizeof testimony) {
        throw Error("Nobody hears the testimony.");
    }
}

}  // namespace

void PlayUntilKilled(const HeadlessSettings& settings) {
    RandomStream random(settings.seed * 0x2545F491);
    const bool aimsAtCommit = random.Unit() < 0.6f;
    if (!aimsAtCommit) KillIn(random.Float(0, LongestLife));

    Testimony latest;
    HeadlessHost host(settings);
    // A phase does its work in the order in which it was given: these two enclose the commit.
    Engine::Current().During(Phase::Commit, [&] {
        const Holdings now = Holdings::Read();
        if (now == latest.holdings) return;
        const float odds = OddsOfAKillIn(NameOfChange(latest.holdings, now));
        Testify(latest = {now, false});
        if (aimsAtCommit && random.Unit() < odds) KillIn(random.Float(0, UsualCommit));
    });
    Storage::Open();
    latest = {Holdings::Read(), true};
    Engine::Current().During(Phase::Commit, [&] {
        if (!std::exchange(latest.isCommitted, true)) Testify(latest);
    });

    InstallGame();
    Finger finger(host);
    PlayGameAtRandom(finger, {.seconds = Forever, .seed = settings.seed});
    throw Error("The kill never came.");
}

}  // namespace Playtest
