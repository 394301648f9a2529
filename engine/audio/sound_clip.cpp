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

/// In seconds. The mixer asks for a clip's samples once and keeps its own copy, so holding on to
/// them only saves reading the file at the first playing: worth it for effects, not for music.
constexpr double LongestKept = 10;

struct LoadedClips {
    std::map<std::string, SoundClipPtr, std::less<>> byName;
};

Waveform ReadSound(std::string_view name) {
    const std::string resource = fmt::format("sounds/{}.wav", name);
    const std::string file = ReadFile(Resources::PathOf(resource));
    try {
        return DecodeWav(file);
    } catch (const Error& flaw) {
        throw Error("{}: {}", resource, flaw.what());
    }
}

}  // namespace

SoundClip::SoundClip(std::string name, Waveform waveform)
    : name(std::move(name)), duration(waveform.Duration()), waveform(std::move(waveform)) {}

SoundClipPtr SoundClip::Load(std::string_view name) {
    auto& clips = EngineLocal<LoadedClips>().byName;
    if (const auto loaded = clips.find(name); loaded != clips.end()) return loaded->second;

    auto clip = std::make_shared<SoundClip>(std::string(name), ReadSound(name));
    if (clip->duration > LongestKept) clip->waveform.reset();
    return clips.emplace(name, std::move(clip)).first->second;
}

Waveform SoundClip::Sound() const { return waveform ? *waveform : ReadSound(name); }

}  // namespace engine
