#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Zentha::Service::Ads {

/// Brings a network's reports from its own threads to the main one.
class RuntimeHelper : public Component {
public:
    /// Makes the dispatcher, which is kept across scene loads. A dummy drops every action silently.
    static void Init(bool dummy = false);

    /// Queues the action for the next frame. Safe on any thread. Before `Init` it logs an error and
    /// drops the action; an empty action throws Error.
    static void RunOnMainThread(std::function<void()> action);

private:
    void OnFrame() override;
    void OnDestroy() override;

    static inline Ref<RuntimeHelper> instance;

    std::vector<std::function<void()>> running;
};

}  // namespace Zentha::Service::Ads
