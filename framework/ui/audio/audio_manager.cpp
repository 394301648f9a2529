/*
 * Reads the two audio switches from the save at creation, applies them at start, and writes them
 * back when one changes and at destruction.
 */
#include "framework/ui/audio/audio_manager.h"

#include "engine/storage/save_store.h"

namespace Utilities::Components {
namespace {

constexpr std::string_view soundKey = "SOUND_ENABLE_KEY";
constexpr std::string_view musicKey = "MUSIC_ENABLE_KEY";

}  // namespace

void BaseAudioManager::OnCreate() {
    PersistentComponentSingleton::OnCreate();
    // The base call may have destroyed this manager. Leaving here keeps `ownsSwitches` false, so
    // its `OnDestroy` does not write its unloaded switches over the saved ones.
    if (IsDestroyed()) return;

    enabledSFX = SaveStore::Main().Get(soundKey, true);
    enabledMusic = SaveStore::Main().Get(musicKey, true);
    ownsSwitches = true;
}

void BaseAudioManager::OnStart() {
    EnableMusic(enabledMusic);
    EnableSFX(enabledSFX);
}

void BaseAudioManager::OnDestroy() { StoreSwitches(); }

void BaseAudioManager::StoreSwitches() const {
    if (!ownsSwitches) return;
    SaveStore::Main().Set(musicKey, enabledMusic);
    SaveStore::Main().Set(soundKey, enabledSFX);
}

void AudioManager::TryPlaySFX(std::string_view fileName, int limitNumber) {
    if (const auto manager = Instance()) manager->PlaySFX(fileName, limitNumber);
}

}  // namespace Utilities::Components
