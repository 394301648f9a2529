#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Zentha::Components {

/// Plays one of several named effects, drawn at random. Bind its two operations to events.
class RandomSFX : public Component {
public:
    bool mIsLoop = false;
    float mPitchRandomMultiplier = 1;

    void PlaySFX();
    void StopSFX();

protected:
    /// Looks the names up, the first time only.
    void Init();

private:
    /// The collection's index for each name; -1, which plays nothing, for an unknown one.
    virtual std::vector<int> FindIndexes() const = 0;
    virtual void Play(int index) const = 0;
    virtual void Stop(int index) const = 0;

    std::optional<std::vector<int>> indexes;
};

}  // namespace Zentha::Components
