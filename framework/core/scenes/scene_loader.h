#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/scenes.h"

/// Loads and unloads scenes over several frames, reporting progress from 0 to 1. When there is
/// nothing to do, each reports 1 and completes at once, and gives no operation.
namespace Zentha::Common::SceneLoader {

using ProgressCallback = std::function<void(float)>;

/// The scene appears after `onCompleted`; without `autoActive`, only once the caller has cleared
/// the operation's `heldBack`. With a `fixedLoadTime`, the last fifth of the progress fills out
/// that time.
std::shared_ptr<SceneLoad> LoadScene(std::string_view scene, bool isAdditive, bool autoActive,
                                     ProgressCallback onProgress, std::function<void()> onCompleted,
                                     float fixedLoadTime = 0);

/// Loads at once, unless the scene is loaded already.
void LoadScene(std::string_view scene, bool isAdditive);

/// A scene that does not exist is not loaded either, so it is nothing to do.
std::shared_ptr<SceneLoad> UnloadScene(std::string_view scene, ProgressCallback onProgress,
                                       std::function<void()> onCompleted);
std::shared_ptr<SceneLoad> UnloadScene(int sceneIndex, ProgressCallback onProgress,
                                       std::function<void()> onCompleted);

}  // namespace Zentha::Common::SceneLoader
