/*
 * Passes sound effects to the audio manager; a bound clip name is copied, since its view may not
 * outlive the event.
 */
#include "game/scenes/kit/sounds.h"

#include <string>

#include "framework/ui/audio/audio_manager.h"

namespace Kit {

void PlaySound(std::string_view clip, int copies) {
    Utilities::Components::AudioManager::TryPlaySFX(clip, copies);
}

void BindSound(Event<>& event, std::string_view clip, int copies) {
    event.Bind([clip = std::string(clip), copies] { PlaySound(clip, copies); });
}

}  // namespace Kit
