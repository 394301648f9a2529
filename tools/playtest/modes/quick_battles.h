#pragma once

#include <functional>
#include <string_view>

// Short ways through a battle, by presses alone. None counts on how a level is tuned.

namespace Playtest {

class Finger;

/// From the menu's home page, by way of the map. Returns in the battle's lobby.
void EnterLevel(Finger& finger, int level);

/// Waits for the lobby, starts the battle and closes any unlock notice.
void StartBattle(Finger& finger);

/// Calls `act` twice a second until `done`. Throws Error if the battle ends first.
void FightUntil(Finger& finger, std::string_view what, const std::function<bool()>& done,
                const std::function<void()>& act);

/// With the army of `SaveVeteran`. Returns once the victory page is up.
void WinBattle(Finger& finger);

/// Presses nothing, since even a tie goes to the computer. Returns once the defeat page is up.
void LoseBattle(Finger& finger);

/// Sends the hero into the computer's town alone, and returns once its respawn is offered.
void LoseHero(Finger& finger);

/// Sits through the video that has just begun, and collects its reward.
void WatchVideo(Finger& finger);

}  // namespace Playtest
