#pragma once

#include "framework/ui/audio/collection_audio_manager.h"

namespace Zentha::Components {

/// Makes the first `Manager` created the instance for as long as its scene lasts. A later one
/// destroys its own object.
template <class Manager, class Base>
class FirstInScene : public Base {
public:
    static Manager* Instance() { return instance.Get(); }

private:
    void OnCreate() override {
        if (instance) return this->Object().Destroy();
        instance = static_cast<Manager*>(this);
    }

    static inline Ref<Manager> instance;
};

/// The audio manager of one scene: both switches start on, and nothing is stored.
class AudioManager : public FirstInScene<AudioManager, CollectionAudioManager> {};

}  // namespace Zentha::Components
