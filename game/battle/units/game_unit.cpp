/*
 * Plays the unit's death sound by its id.
 */
#include "game/battle/units/game_unit.h"

#include "framework/ui/audio/audio_manager.h"

void GameUnit::MakeDieSound() { Utilities::Components::AudioManager::TryPlaySFX(dieSfxID, 10); }
