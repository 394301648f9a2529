#pragma once

#include <string_view>

#include "framework/core/singletons/persistent_component_singleton.h"
#include "framework/ui/audio/collection_audio_manager.h"

namespace Utilities::Components {

class AudioManager;

/// Keeps the manager across scenes and its two switches in the player's save, and starts the
/// music before its first frame.
class BaseAudioManager
    : public PersistentComponentSingleton<AudioManager,
                                          Zentha::Components::CollectionAudioManager> {
protected:
    void OnCreate() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSwitchChanged() override { StoreSwitches(); }

    void StoreSwitches() const;

    bool ownsSwitches = false;
};

/// The game's audio service.
class AudioManager : public BaseAudioManager {
public:
    /// Plays an effect once if there is an audio manager, with at most `limitNumber` copies.
    static void TryPlaySFX(std::string_view fileName, int limitNumber);
};

}  // namespace Utilities::Components
