#include "framework/ui/audio/audio_collection.h"

#include <algorithm>
#include <string>

#include "engine/scene/engine_local.h"
#include "engine/storage/config_file.h"

namespace Zentha::Components {
namespace {

constexpr int highestFirstIndex = 1000;

struct LoadedCollection : AudioCollection {
    LoadedCollection() { LoadConfig("config/AudioCollection.json", *this); }
};

void AppendClips(ConfigReader& in, std::string_view field, std::vector<AudioClipPtr>& clips) {
    for (const std::string& name : in.Get<std::vector<std::string>>(field)) {
        clips.push_back(AudioClip::Load(name));
    }
}

void ReadConfig(ConfigReader& in, LoadedCollection& collection) {
    int firstSfxIndex = 0;
    in.Optional("firstSfxIndex", firstSfxIndex, 0, highestFirstIndex);
    collection.sfxClips.resize(static_cast<std::size_t>(firstSfxIndex));
    AppendClips(in, "sfxClips", collection.sfxClips);
    AppendClips(in, "musicClips", collection.musicClips);
}

AudioClipPtr FindClip(const std::vector<AudioClipPtr>& clips, std::string_view name, int& index) {
    const int found = IndexOfClip(clips, name);
    if (found >= 0) index = found;
    return ClipAt(clips, found);
}

}  // namespace

int IndexOfClip(const std::vector<AudioClipPtr>& clips, std::string_view name) {
    const auto found = std::ranges::find_if(
        clips, [name](const AudioClipPtr& clip) { return clip && clip->Name() == name; });
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

AudioClipPtr ClipAt(const std::vector<AudioClipPtr>& clips, int index) {
    return index >= 0 && index < std::ssize(clips) ? clips.begin()[index] : nullptr;
}

const AudioCollection& AudioCollection::Instance() { return EngineLocal<LoadedCollection>(); }

AudioClipPtr AudioCollection::GetSFXClip(int index) const { return ClipAt(sfxClips, index); }

AudioClipPtr AudioCollection::GetSFXClip(std::string_view name) const {
    return ClipAt(sfxClips, IndexOfClip(sfxClips, name));
}

AudioClipPtr AudioCollection::GetSFXClip(std::string_view name, int& index) const {
    return FindClip(sfxClips, name, index);
}

AudioClipPtr AudioCollection::GetMusicClip(int index) const { return ClipAt(musicClips, index); }

AudioClipPtr AudioCollection::GetMusicClip(std::string_view name) const {
    return ClipAt(musicClips, IndexOfClip(musicClips, name));
}

AudioClipPtr AudioCollection::GetMusicClip(std::string_view name, int& index) const {
    return FindClip(musicClips, name, index);
}

}  // namespace Zentha::Components
