#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/drawable.h"

namespace Zentha::Components {

/// The base of effects that can switch their object off when their time is up.
class FX_Component : public Component {
public:
    Event<> onHidden;

    /// Looks the effect over, the first time only.
    virtual void Initialize();

    /// The effect's natural length, in scaled seconds.
    virtual float GetLifeTime();

    /// With `autoDeactive` it hides after `customLifeTime`, or after its own if that is 0.
    virtual void Play(bool autoDeactive, float customLifeTime = 0);

    virtual void Stop() = 0;

    /// Removes what it has emitted.
    virtual void Clear() = 0;

    virtual void SetSortingOrder(int order);

protected:
    /// Fills `renderers` and `lifeTime`.
    virtual void Validate() = 0;

    /// Takes the renderers on the object and below it.
    void CollectRenderers();

    std::vector<Ref<Renderer>> renderers;
    float lifeTime = 0;

private:
    void OnStart() override { Initialize(); }
    void OnFrame() override;

    bool initialized = false;
    float hideAfter = 0;  // 0 for never.
    float elapsed = 0;
};

}  // namespace Zentha::Components
