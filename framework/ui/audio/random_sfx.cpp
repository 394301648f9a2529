/*
 * Draws one of the looked-up indexes for each play, while a stop goes to all of them, because the
 * drawn index is not remembered.
 */
#include "framework/ui/audio/random_sfx.h"

#include "engine/base/error.h"
#include "engine/base/random.h"

namespace Zentha::Components {

void RandomSFX::PlaySFX() {
    Init();
    if (indexes->empty()) return;
    Play(At(*indexes, Random::Effects().Int(0, static_cast<int>(indexes->size()))));
}

void RandomSFX::StopSFX() {
    Init();
    for (const int index : *indexes) Stop(index);
}

void RandomSFX::Init() {
    // An empty result also counts as looked up, so the search is not repeated.
    if (!indexes) indexes = FindIndexes();
}

}  // namespace Zentha::Components
