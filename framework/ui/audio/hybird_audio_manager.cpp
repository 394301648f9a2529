/*
 * Looks up a record by name, id or index and passes its clip to the inherited methods. Effects go
 * through `PlayEffectOf` and music through `PlayMusicOf`, where a failed lookup arrives as null
 * and ends quietly. `HybirdAudioSFX` turns its names into indexes once, then plays and stops
 * through the scene's manager by those indexes.
 */
#include "framework/ui/audio/hybird_audio_manager.h"

#include "engine/base/log.h"

namespace Zentha::Components {
namespace {

constexpr bool effects = false;
constexpr bool music = true;

const HybirdAudioCollection& Collection() { return HybirdAudioCollection::Instance(); }

}  // namespace

void HybirdAudioManager::PlaySFX(std::string_view fileName, bool loop,
                                 float pitchRandomMultiplier) {
    PlayEffectOf(Collection().GetClip(fileName, effects), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXById(int id, bool loop, float pitchRandomMultiplier) {
    PlayEffectOf(Collection().GetClipById(id, effects), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXByIndex(int index, bool loop, float pitchRandomMultiplier) {
    PlayEffectOf(Collection().GetClipByIndex(index, effects), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::StopSFXById(int id) {
    if (const Record* record = Collection().GetClipById(id, effects)) StopSFX(record->clip);
}

void HybirdAudioManager::StopSFXByIndex(int index) {
    if (const Record* record = Collection().GetClipByIndex(index, effects)) StopSFX(record->clip);
}

void HybirdAudioManager::PlayMusic(std::string_view fileName, bool loop, float fadeDuration) {
    PlayMusicOf(Collection().GetClip(fileName, music), loop, fadeDuration, 1);
}

void HybirdAudioManager::PlayMusicById(int id, bool loop, float fadeDuration, float volume) {
    PlayMusicOf(Collection().GetClipById(id, music), loop, fadeDuration, volume);
}

void HybirdAudioManager::PlayMusicByIndex(int index, bool loop, float fadeDuration, float volume) {
    PlayMusicOf(Collection().GetClipByIndex(index, music), loop, fadeDuration, volume);
}

void HybirdAudioManager::PlayEffectOf(const Record* record, bool loop,
                                      float pitchRandomMultiplier) {
    if (!record || !EnabledSFX()) return;
    PlaySFX(record->clip, record->limitNumber, loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlayMusicOf(const Record* record, bool loop, float fadeDuration,
                                     float volume) {
    // The music switch is not tested here, unlike the one for effects above: the base class leaves
    // the clip waiting on its source while music is off.
    if (record) PlayMusic(record->clip, loop, fadeDuration, volume);
}

std::vector<int> HybirdAudioSFX::FindIndexes() const {
    std::vector<int> found;
    for (const std::string& name : mIdStrings) {
        // `emplace_back` adds a slot that the lookup fills with the position or -1, so an unknown
        // name keeps its place. Three names of which the second is unknown may give 4, -1, 7, and
        // drawing the -1 plays nothing.
        if (!Collection().GetClip(name, effects, &found.emplace_back())) {
            Log::Error("Not found SFX id " + name);
        }
    }
    return found;
}

void HybirdAudioSFX::Play(int index) const {
    // There may be no manager, in which case the request is skipped.
    if (HybirdAudioManager* manager = HybirdAudioManager::Instance()) {
        manager->PlaySFXByIndex(index, mIsLoop, mPitchRandomMultiplier);
    }
}

void HybirdAudioSFX::Stop(int index) const {
    if (HybirdAudioManager* manager = HybirdAudioManager::Instance())
        manager->StopSFXByIndex(index);
}

}  // namespace Zentha::Components
