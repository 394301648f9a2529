/*
 * Loads two lists of records from the config file, sound clips included, and searches them by id,
 * position or name. Lookups by id and by name share one linear search, which also reports the
 * position. The pointers handed out lead into the lists themselves, so they hold only while the
 * list is left unchanged.
 */
#include "framework/ui/audio/hybird_audio_collection.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/config_file.h"

namespace Zentha::Components {

using Clip = HybirdAudioCollection::Clip;

static void ReadConfig(ConfigReader& in, Clip& record) {
    in.Required("fileName", record.fileName);
    in.Required("id", record.id);
    in.Optional("limitNumber", record.limitNumber);
    // Has to follow the reading of `fileName`, which selects the clip.
    record.clip = SoundClip::Load(record.fileName);
}

namespace {

struct LoadedCollection : HybirdAudioCollection {
    LoadedCollection() { LoadConfig("config/HybirdAudioCollection.json", *this); }
};

void ReadConfig(ConfigReader& in, LoadedCollection& collection) {
    in.Required("SFXClips", collection.SFXClips);
    in.Required("musicClips", collection.musicClips);
}

// The first match wins when ids or names repeat. A match in the third record writes 2 to `index`
// and returns that record's address; a caller with no use for the position passes null.
template <class Matches>
const Clip* FindRecord(const std::vector<Clip>& list, int* index, Matches matches) {
    const auto found = std::ranges::find_if(list, matches);
    const bool isFound = found != list.end();
    if (index) *index = isFound ? static_cast<int>(found - list.begin()) : -1;
    return isFound ? &*found : nullptr;
}

}  // namespace

const HybirdAudioCollection& HybirdAudioCollection::Instance() {
    return EngineLocal<LoadedCollection>();
}

const Clip* HybirdAudioCollection::GetClipById(int id, bool isMusic, int* index) const {
    return FindRecord(List(isMusic), index, [id](const Clip& record) { return record.id == id; });
}

const Clip* HybirdAudioCollection::GetClipByIndex(int index, bool isMusic) const {
    const std::vector<Clip>& list = List(isMusic);
    return index >= 0 && index < std::ssize(list) ? list.data() + index : nullptr;
}

const Clip* HybirdAudioCollection::GetClip(std::string_view name, bool isMusic, int* index) const {
    return FindRecord(List(isMusic), index, [name](const Clip& record) {
        return EqualsIgnoringCase(record.fileName, name);
    });
}

}  // namespace Zentha::Components
