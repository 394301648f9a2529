#include "game/scenes/boot/boot_scene.h"

#include "engine/scene/component.h"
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
    SceneObject::Create("AdMediationManager").Add<AdMediationManager>(GameData::Current().adAppKey);
    SceneObject::Create("IAPManager").Add<IAPManager>();
    SceneObject::Create("AttributionManager").Add<AttributionManager>();
}

void AddAudio() {
    using namespace Utilities::Components;
    const AudioClipPtr music = AudioCollection::Instance().GetMusicClip(MusicIDs::BGBATTLE);
    SceneObject::Create("AudioManager").Add<AudioManager>().BuildSources(music);
}

}  // namespace

void BuildBootScene() {
    AddServiceManagers();
    AddAudio();
    AddBattlePools();
    AddStorageDialog();
    AddTitleArt(CreateCanvas("Splash"));
}
