#include "engine/audio/sound_clip.h"

#include <functional>
#include <map>
#include <utility>

#include "engine/base/error.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

inline namespace engine {
namespace {

struct LoadedClips {
    std::map<std::string, SoundClipPtr, std::less<>> byName;
};

Waveform ReadSound(const std::string& resource) {
    const std::string file = ReadFile(Resources::PathOf(resource));
    try {
        return DecodeWav(file);
    } catch (const Error& flaw) {
        throw Error("{}: {}", resource, flaw.what());
    }
}

}  // namespace

SoundClip::SoundClip(std::string name, Waveform waveform)
    : name(std::move(name)), waveform(std::move(waveform)) {}

SoundClipPtr SoundClip::Load(std::string_view name) {
    auto& clips = EngineLocal<LoadedClips>().byName;
    if (const auto loaded = clips.find(name); loaded != clips.end()) return loaded->second;

    auto clip = std::make_shared<SoundClip>(std::string(name),
                                            ReadSound(fmt::format("sounds/{}.wav", name)));
    return clips.emplace(name, std::move(clip)).first->second;
}

}  // namespace engine
