#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace Zentha::Components {

/// The position of the first clip with exactly that name, or -1. Empty entries never match.
int IndexOfClip(const std::vector<SoundClipPtr>& clips, std::string_view name);

/// The clip at a position; none outside the list.
SoundClipPtr ClipAt(const std::vector<SoundClipPtr>& clips, int index);

/// The effects and music that the audio managers play. Every lookup gives none if nothing matches.
class AudioCollection {
public:
    std::vector<SoundClipPtr> sfxClips;
    std::vector<SoundClipPtr> musicClips;

    /// The resource config/AudioCollection.json, loaded with its clips on first use.
    static const AudioCollection& Instance();

    SoundClipPtr GetSFXClip(int index) const;
    SoundClipPtr GetSFXClip(std::string_view name) const;
    SoundClipPtr GetMusicClip(int index) const;
    SoundClipPtr GetMusicClip(std::string_view name) const;

    /// These also give the position of a match, and leave `index` alone when there is none.
    SoundClipPtr GetSFXClip(std::string_view name, int& index) const;
    SoundClipPtr GetMusicClip(std::string_view name, int& index) const;
};

}  // namespace Zentha::Components

namespace Utilities::Components {
using Zentha::Components::AudioCollection;
}
