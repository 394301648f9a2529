#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Zentha::Components {

/// The position of the first clip with exactly that name, or -1. Empty entries never match.
int IndexOfClip(const std::vector<AudioClipPtr>& clips, std::string_view name);

/// The clip at a position; none outside the list.
AudioClipPtr ClipAt(const std::vector<AudioClipPtr>& clips, int index);

/// The effects and music that the audio managers play. Every lookup gives none if nothing matches.
class AudioCollection {
public:
    std::vector<AudioClipPtr> sfxClips;
    std::vector<AudioClipPtr> musicClips;

    /// The resource config/AudioCollection.json, loaded with its clips on first use.
    static const AudioCollection& Instance();

    AudioClipPtr GetSFXClip(int index) const;
    AudioClipPtr GetSFXClip(std::string_view name) const;
    AudioClipPtr GetMusicClip(int index) const;
    AudioClipPtr GetMusicClip(std::string_view name) const;

    /// These also give the position of a match, and leave `index` alone when there is none.
    AudioClipPtr GetSFXClip(std::string_view name, int& index) const;
    AudioClipPtr GetMusicClip(std::string_view name, int& index) const;
};

}  // namespace Zentha::Components

namespace Utilities::Components {
using Zentha::Components::AudioCollection;
}
