/*
 * Runs scene loads and unloads as a coroutine that polls the operation once a frame and turns its
 * state into progress reports. A load begins held back; once 1 has been reported and the
 * completion callback has run, the coroutine lets it go if `autoActive` is set. Unloads share the
 * routine, with no fixed time and nothing to let go. The two-argument `LoadScene` bypasses the
 * coroutine and reports nothing.
 */
#include "framework/core/scenes/scene_loader.h"

#include <utility>

#include "engine/base/math.h"
#include "engine/scene/clock.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/core/waits/coroutine_util.h"

namespace Zentha::Common::SceneLoader {
namespace {

/// The share of the progress that fills out a fixed load time.
constexpr float FakeProgress = 0.2f;

struct Listener {
    ProgressCallback onProgress;
    std::function<void()> onCompleted;

    void Report(float progress) const { MiscExtension::Raise(onProgress, ClampToUnit(progress)); }

    void Complete() const {
        Report(1);
        MiscExtension::Raise(onCompleted);
    }
};

LoadMode ModeOf(bool isAdditive) { return isAdditive ? LoadMode::Beside : LoadMode::Replace; }

/// Also for an index that no scene has.
bool IsLoaded(int index) {
    // The range check comes first, so `Scenes` is asked only about an index below its count.
    return index >= 0 && index < Scenes::Count() && Scenes::IsLoaded(index);
}

// Takes its parameters by value, because the coroutine lives on after the function that started it
// has returned.
Routine IEProcessOperation(std::shared_ptr<SceneLoad> operation, bool autoActive, Listener listener,
                           float fixedLoadTime) {
    listener.Report(0);
    const double startTime = Clock::RealNow();
    const float offsetProgress = fixedLoadTime > 0 ? FakeProgress : 0;

    float loaded = 0;
    do {
        // Reaches 1 at `ReadyProgress`, so the loop can end before the operation is done. A load
        // that is held back depends on this, as it is let go only further down.
        loaded = ClampToUnit(operation->progress / SceneLoad::ReadyProgress);
        // With a fixed time, half loaded is reported as 0.3 and fully loaded as 0.8. The first
        // values fall below 0, and `Report` clamps them.
        listener.Report(loaded - offsetProgress);
        co_await NextFrame();
    } while (!operation->done && loaded < 1);

    // Not above 0 when there is no fixed time or loading took longer than it; the loop below is
    // then skipped. If loading took 2 of 3 seconds, 1 second is left, and half of that second
    // reports 0.9.
    const auto additionalTime = static_cast<float>(fixedLoadTime - (Clock::RealNow() - startTime));
    for (float spent = Clock::Delta(); additionalTime > 0 && spent <= additionalTime;
         spent += Clock::Delta()) {
        listener.Report(Lerp(1 - FakeProgress, 1.0f, spent / additionalTime));
        co_await NextFrame();
    }

    listener.Complete();
    // Comes after `Complete`, so `onCompleted` has run before the scene is let in.
    if (autoActive) operation->heldBack = false;
}

}  // namespace

std::shared_ptr<SceneLoad> LoadScene(std::string_view scene, bool isAdditive, bool autoActive,
                                     ProgressCallback onProgress, std::function<void()> onCompleted,
                                     float fixedLoadTime) {
    const Listener listener{std::move(onProgress), std::move(onCompleted)};
    const int index = Scenes::IndexOf(scene);
    if (Scenes::IsLoaded(index)) {
        listener.Complete();
        return nullptr;
    }
    auto operation = Scenes::BeginLoad(index, ModeOf(isAdditive));
    // Set before the coroutine starts, since that is what clears it again.
    operation->heldBack = true;
    CoroutineUtil::StartCoroutine(
        IEProcessOperation(operation, autoActive, listener, fixedLoadTime));
    return operation;
}

void LoadScene(std::string_view scene, bool isAdditive) {
    const int index = Scenes::IndexOf(scene);
    if (!Scenes::IsLoaded(index)) Scenes::Load(index, ModeOf(isAdditive));
}

std::shared_ptr<SceneLoad> UnloadScene(std::string_view scene, ProgressCallback onProgress,
                                       std::function<void()> onCompleted) {
    // An unknown name becomes -1, which `IsLoaded` rejects, so the other overload completes at
    // once.
    return UnloadScene(Scenes::Find(scene).value_or(-1), std::move(onProgress),
                       std::move(onCompleted));
}

std::shared_ptr<SceneLoad> UnloadScene(int sceneIndex, ProgressCallback onProgress,
                                       std::function<void()> onCompleted) {
    const Listener listener{std::move(onProgress), std::move(onCompleted)};
    if (!IsLoaded(sceneIndex)) {
        listener.Complete();
        return nullptr;
    }
    auto operation = Scenes::BeginUnload(sceneIndex);
    CoroutineUtil::StartCoroutine(IEProcessOperation(operation, /*autoActive=*/false, listener, 0));
    return operation;
}

}  // namespace Zentha::Common::SceneLoader
