/*
 * Turns a list of effect names into positions in the shared collection, and plays or stops a
 * position through the manager type given as template argument. Without a manager both do nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/ui/audio/audio_collection.h"
#include "framework/ui/audio/audio_manager.h"
#include "framework/ui/audio/random_sfx.h"
#include "framework/ui/audio/scene_audio_manager.h"

namespace Zentha::Components {

/// A random effect of the `AudioCollection`, played with no limit when there is a `Manager`.
template <class Manager>
class CollectionSFX : public RandomSFX {
public:
    std::vector<std::string> mClips;

private:
    std::vector<int> FindIndexes() const override {
        std::vector<int> found;
        for (const std::string& name : mClips) {
            // The lookup writes through the reference to the new entry only on a match. An unknown
            // name thus keeps its -1, and the result stays parallel to `mClips`.
            AudioCollection::Instance().GetSFXClip(name, found.emplace_back(-1));
        }
        return found;
    }

    void Play(int index) const override {
        if (const auto manager = Manager::Instance()) {
            manager->PlaySFX(index, 0, mIsLoop, mPitchRandomMultiplier);
        }
    }

    void Stop(int index) const override {
        if (const auto manager = Manager::Instance()) manager->StopSFX(index);
    }
};

using AudioSFX = CollectionSFX<AudioManager>;

}  // namespace Zentha::Components

namespace Utilities::Components {
using AudioSFX = Zentha::Components::CollectionSFX<AudioManager>;
}
