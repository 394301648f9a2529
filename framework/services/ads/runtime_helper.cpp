#include "framework/services/ads/runtime_helper.h"

#include <mutex>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/guarded.h"
#include "engine/base/log.h"

namespace Zentha::Service::Ads {
namespace {

enum class Mode { Off, Dummy, Running };

// Other threads may touch neither a Ref nor an engine local, so this is a true static. The
// dispatcher empties it when it is destroyed.
struct Inbox {
    std::mutex lock;
    Mode mode = Mode::Off;
    std::vector<std::function<void()>> actions;
} inbox;

}  // namespace

void RuntimeHelper::Init(bool dummy) {
    if (!instance) {
        SceneObject& host = SceneObject::Create("RuntimeHelper");
        host.KeepAcrossScenes();
        instance = host.Add<RuntimeHelper>();
    }
    const std::scoped_lock guard(inbox.lock);
    inbox.mode = dummy ? Mode::Dummy : Mode::Running;
}

void RuntimeHelper::RunOnMainThread(std::function<void()> action) {
    if (!action) throw Error("Cannot run an empty action on the main thread");
    const std::scoped_lock guard(inbox.lock);
    if (inbox.mode == Mode::Running) inbox.actions.push_back(std::move(action));
    if (inbox.mode == Mode::Off) Log::Error("Using RunOnMainThread without initializing Helper.");
}

void RuntimeHelper::OnFrame() {
    {
        const std::scoped_lock guard(inbox.lock);
        running.swap(inbox.actions);
    }
    for (const auto& action : running) Guarded(this, action);
    running.clear();
}

void RuntimeHelper::OnDestroy() {
    const std::scoped_lock guard(inbox.lock);
    inbox.mode = Mode::Off;
    inbox.actions.clear();
}

}  // namespace Zentha::Service::Ads
