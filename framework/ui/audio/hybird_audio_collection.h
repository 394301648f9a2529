#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace Zentha::Components {

/// Effects and music in which every clip has an id and its own limit of copies. A lookup that
/// matches nothing gives null, and an index of -1.
class HybirdAudioCollection {
public:
    struct Clip {
        std::string fileName;
        int id = 0;
        int limitNumber = 0;
        SoundClipPtr clip;
    };

    std::vector<Clip> SFXClips;
    std::vector<Clip> musicClips;

    /// The resource config/HybirdAudioCollection.json, loaded with its clips on first use.
    static const HybirdAudioCollection& Instance();

    const Clip* GetClipById(int id, bool isMusic, int* index = nullptr) const;
    const Clip* GetClipByIndex(int index, bool isMusic) const;

    /// Letter case does not matter.
    const Clip* GetClip(std::string_view name, bool isMusic, int* index = nullptr) const;

private:
    const std::vector<Clip>& List(bool isMusic) const { return isMusic ? musicClips : SFXClips; }
};

}  // namespace Zentha::Components
