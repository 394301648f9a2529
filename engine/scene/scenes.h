#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

/// A load or unload under way. The old scene keeps running until it is done.
struct SceneLoad {
    static constexpr float ReadyProgress = 0.9f;

    /// While set, the load waits at `ReadyProgress`.
    bool heldBack = false;
    float progress = 0;
    bool done = false;
};

enum class LoadMode {
    Replace,  ///< Destroys everything that is not kept across scenes.
    Beside,   ///< Leaves the loaded scenes alone.
};

/// The program's scenes, each a function that builds its objects. An unknown index or name throws,
/// and nothing changes.
namespace Scenes {

/// Gives the scene's index: they count from 0 in the order of registration.
int Register(std::string name, std::function<void()> builder);

int IndexOf(std::string_view name);
/// The same, but none for a name that no scene has.
std::optional<int> Find(std::string_view name);
/// How many scenes are registered; their indexes run from 0 to one less.
int Count();

/// Loads before the next frame's callbacks, or at once when called between frames. Like every
/// request, it first waits for those made earlier.
void Load(int index, LoadMode mode = LoadMode::Replace);

/// Takes a few frames, so that a loading page is seen.
std::shared_ptr<SceneLoad> BeginLoad(int index, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneLoad> BeginUnload(int index);

/// The scene last loaded in place of the others, which new root objects join; -1 before the first.
int CurrentIndex();
bool IsLoaded(int index);
bool IsLoading();

/// The frame loop's step.
void AdvanceLoads();

}  // namespace Scenes

}  // namespace engine
