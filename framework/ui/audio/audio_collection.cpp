/*
 * Loads the effect and music clips named in a config file and looks them up by position or name. A
 * name is first turned into a position by `IndexOfClip`, then into a clip by `ClipAt`, whose range
 * test turns the -1 of a missed name into no clip. Positions count empty entries too.
 */
#include "framework/ui/audio/audio_collection.h"

#include <algorithm>
#include <string>

#include "engine/scene/engine_local.h"
#include "engine/storage/config_file.h"

namespace Zentha::Components {
namespace {

constexpr int highestFirstIndex = 1000;

// Loads itself on construction, while a plain `AudioCollection` starts with empty lists.
struct LoadedCollection : AudioCollection {
    LoadedCollection() { LoadConfig("config/AudioCollection.json", *this); }
};

void AppendClips(ConfigReader& in, std::string_view field, std::vector<SoundClipPtr>& clips) {
    for (const std::string& name : in.Get<std::vector<std::string>>(field)) {
        // Pushes whatever `Load` returns, so each later name keeps its position.
        clips.push_back(SoundClip::Load(name));
    }
}

void ReadConfig(ConfigReader& in, LoadedCollection& collection) {
    int firstSfxIndex = 0;
    in.Optional("firstSfxIndex", firstSfxIndex, 0, highestFirstIndex);
    // Puts empty entries in front, so it must run before the clips are appended. With 3, positions
    // 0 to 2 are empty and the first named effect gets position 3. A negative number would become
    // an enormous size in the cast, hence the lower bound of 0.
    collection.sfxClips.resize(static_cast<std::size_t>(firstSfxIndex));
    AppendClips(in, "sfxClips", collection.sfxClips);
    AppendClips(in, "musicClips", collection.musicClips);
}

SoundClipPtr FindClip(const std::vector<SoundClipPtr>& clips, std::string_view name, int& index) {
    const int found = IndexOfClip(clips, name);
    if (found >= 0) index = found;
    return ClipAt(clips, found);
}

}  // namespace

int IndexOfClip(const std::vector<SoundClipPtr>& clips, std::string_view name) {
    // The pointer is tested before the name is read, because the effects list may open with null
    // entries.
    const auto found = std::ranges::find_if(
        clips, [name](const SoundClipPtr& clip) { return clip && clip->Name() == name; });
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

SoundClipPtr ClipAt(const std::vector<SoundClipPtr>& clips, int index) {
    return index >= 0 && index < std::ssize(clips) ? clips.begin()[index] : nullptr;
}

const AudioCollection& AudioCollection::Instance() { return EngineLocal<LoadedCollection>(); }

SoundClipPtr AudioCollection::GetSFXClip(int index) const { return ClipAt(sfxClips, index); }

SoundClipPtr AudioCollection::GetSFXClip(std::string_view name) const {
    return ClipAt(sfxClips, IndexOfClip(sfxClips, name));
}

SoundClipPtr AudioCollection::GetSFXClip(std::string_view name, int& index) const {
    return FindClip(sfxClips, name, index);
}

SoundClipPtr AudioCollection::GetMusicClip(int index) const { return ClipAt(musicClips, index); }

SoundClipPtr AudioCollection::GetMusicClip(std::string_view name) const {
    return ClipAt(musicClips, IndexOfClip(musicClips, name));
}

SoundClipPtr AudioCollection::GetMusicClip(std::string_view name, int& index) const {
    return FindClip(musicClips, name, index);
}

}  // namespace Zentha::Components
