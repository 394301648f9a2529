/*
 * Puts together the first scene: service managers, audio, battle pools, the storage dialog and the
 * splash art, and queues the pictures to be made meanwhile. It reads `GameData`, `UserData` and
 * the audio collection, so `InstallGame` has to load the configuration before it loads this scene.
 */
#include "game/scenes/boot/boot_scene.h"

#include "engine/render/picture_queue.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_local.h"
#include "framework/ui/audio/audio_collection.h"
#include "framework/ui/audio/audio_ids.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/data/game_data.h"
#include "game/data/services/ad_mediation_manager.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/attribution_manager.h"
#include "game/data/services/iap_manager.h"
#include "game/scenes/boot/battle_pools.h"
#include "game/scenes/boot/storage_dialog.h"
#include "game/scenes/pages/loading_page.h"

namespace {

void AddServiceManagers() {
    SceneObject::Create("AnalyticsManager").Add<AnalyticsManager>();
    // The ad manager takes its key when it is constructed, so the game data must be loaded by now.
    SceneObject::Create("AdMediationManager").Add<AdMediationManager>(GameData::Current().adAppKey);
    SceneObject::Create("IAPManager").Add<IAPManager>();
    SceneObject::Create("AttributionManager").Add<AttributionManager>();
}

void AddAudio() {
    using namespace Utilities::Components;
    // The battle track is looked up first and handed to `BuildSources` as the music to start from.
    const SoundClipPtr music = AudioCollection::Instance().GetMusicClip(MusicIDs::BGBATTLE);
    SceneObject::Create("AudioManager").Add<AudioManager>().BuildSources(music);
}

/// The splash stands still for a second, which is the time to make the textures. Of the portraits
/// only those that this save can show are worth their memory.
void QueuePictures() {
    PictureQueue& queue = EngineLocal<PictureQueue>();
    queue.AddAllFiles();
    const GameData& data = GameData::Current();
    for (const UnitID unit : AllUnits) {
        // The unit's upgrade index in the save decides its stage, and with it which portrait is
        // queued. A unit at stage 2 queues its stage 2 and stage 0 portraits and the locked one;
        // at stage 0 the first two are the same picture, and it is queued twice.
        const int stage = data.GetEvolve(UserData::GetUnitUpgradeIndex(unit));
        queue.waiting.insert(queue.waiting.end(), {data.hardData.GetUnitAvatar(unit, stage),
                                                   data.hardData.GetUnitAvatar(unit, 0),
                                                   data.hardData.GetUnitAvatarLock(unit, 0)});
    }
    // Houses are not narrowed down by the save: the whole list of each one is queued.
    for (const HouseAvatar& house : data.hardData.houseAvatars) {
        queue.waiting.insert(queue.waiting.end(), house.houseAvatars.begin(),
                             house.houseAvatars.end());
    }
}

}  // namespace

void BuildBootScene() {
    AddServiceManagers();
    AddAudio();
    AddBattlePools();
    AddStorageDialog();
    QueuePictures();
    AddTitleArt(CreateCanvas("Splash"));
}
