#pragma once

#include <functional>
#include <string>

#include "framework/ui/key_tutorial/tutorial_key.h"

/// The registry of key tutorials, which the `TutorialManager` runs.
namespace Tutorials {

/// Whether the preferences held 1 under the key when it was first asked for. Nothing here writes
/// that: it is up to the game.
bool IsTutorialComplete(const std::string& key);

/// Each sets the given parts of one step, registering the key if it is new. A complete key is left.
void NewKey(const std::string& key, int step, Vec2 position, std::function<void()> buttonEvent,
            std::string description);
void NewKey(const std::string& key, int step, Vec2 position);
void NewKey(const std::string& key, int step, std::function<void()> buttonEvent);
void NewKey(const std::string& key, int step, std::string description);

/// Null unless the key is registered.
TutorialKey* FindTutorialKey(const std::string& key);

/// Throws Error unless the key is registered.
TutorialKey& GetTutorialKey(const std::string& key);

}  // namespace Tutorials
