/*
 * Turns a name or an index into a clip of the `AudioCollection` and hands it to the inherited
 * overload that takes a clip. Effects must pass the switch first. Stops and music go through
 * regardless, since the base class itself keeps music waiting while it is switched off.
 */
#include "framework/ui/audio/collection_audio_manager.h"

#include "framework/ui/audio/audio_collection.h"

namespace Zentha::Components {

void CollectionAudioManager::PlaySFX(std::string_view fileName, int limitNumber, bool loop,
                                     float pitchRandomMultiplier) {
    // The inherited overload plays without reading the switch, so the test has to come before it.
    if (!EnabledSFX()) return;
    PlaySFX(AudioCollection::Instance().GetSFXClip(fileName), limitNumber, loop,
            pitchRandomMultiplier);
}

void CollectionAudioManager::PlaySFX(int index, int limitNumber, bool loop,
                                     float pitchRandomMultiplier) {
    if (!EnabledSFX()) return;
    PlaySFX(AudioCollection::Instance().GetSFXClip(index), limitNumber, loop,
            pitchRandomMultiplier);
}

void CollectionAudioManager::StopSFX(int index) {
    StopSFX(AudioCollection::Instance().GetSFXClip(index));
}

void CollectionAudioManager::PlayMusic(std::string_view fileName, bool loop, float fadeDuration) {
    PlayMusic(AudioCollection::Instance().GetMusicClip(fileName), loop, fadeDuration);
}

void CollectionAudioManager::PlayMusicById(int id, bool loop, float fadeDuration, float volume) {
    PlayMusic(AudioCollection::Instance().GetMusicClip(id), loop, fadeDuration, volume);
}

}  // namespace Zentha::Components
