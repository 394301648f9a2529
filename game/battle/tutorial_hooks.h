#pragma once

/// The battle's calls to the tutorial manager. Without a manager they do nothing.
namespace TutorialHooks {

/// Under which the level tutorial registers itself.
inline constexpr int LevelTutorialId = 2;

bool HasManager();

/// Starts the tutorial of the level being played.
void TriggerLevelTutorial();

/// The player has done something that a tutorial may be waiting for.
void CompleteCurrentStep();

}  // namespace TutorialHooks
