/*
 * Builds the pause page and the notice of newly unlocked units. Each builder first makes the root
 * a page, then opens a dialog and fills its window, binding buttons to the page's own methods or
 * to the shared close action. Labels whose text depends on the moment start empty and are handed
 * to the page.
 */
#include "game/scenes/pages/battle_pages.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/layout.h"
#include "game/data/game_data.h"
#include "game/scenes/kit/dialogs.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/overlay/pause_panel.h"
#include "game/screens/overlay/unlock_feature_panel.h"

namespace {

// The height is measured from the bottom of the window. The pause page steps by 180 with buttons
// 150 tall, so 30 is left between them.
Button& AddChoice(Under window, std::string name, float y, std::string_view text, Kit::Hue hue,
                  std::string_view icon) {
    return Kit::TextButton(window, std::move(name), Place::At(Anchor::Bottom, {0, y}, {580, 150}),
                           text, hue, icon);
}

// The portrait and the name are read from the game data while the card is built, so the data must
// be loaded by then. The card starts switched off, and its id is what ties it to a unit.
FeatureItem& AddFeature(Under row, UnitID unit) {
    const HardData& looks = GameData::Current().hardData;
    Image& card = Kit::Decor(row, NameOf(unit), Place::Centred({250, 330}), "kit/card_gold");
    AddIcon(card, "Portrait", Place::Centred(Vec2(222), {0, 38}), {}).picture =
        looks.GetUnitAvatar(unit, 0);
    Kit::Caption(card, "Name", Place::BottomBand(60, 26, 16), looks.GetUnitName(unit), 42);
    card.Object().SetActive(false);

    auto& item = card.Object().Add<FeatureItem>();
    item.id = UnitIndex(unit);
    return item;
}

}  // namespace

void BuildPausePage(SceneObject& root) {
    auto& page = MakePage<PausePanel>(root);
    Image& window = Kit::Dialog(root, {780, 860}, "PAUSED").window;
    page.playingLevelTxt =
        Kit::Caption(window, "Level", Place::TopBand(90, 110, 60), "", 64, Palette::Gold);
    AddChoice(window, "Resume", 530, "RESUME", Kit::Hue::Green, "icons/play")
        .clicked.Bind(page, &PausePanel::OnResumeButton);
    AddChoice(window, "WorldMap", 350, "WORLD MAP", Kit::Hue::Blue, "icons/map")
        .clicked.Bind(page, &PausePanel::OnWorldMapButton);
    AddChoice(window, "Quit", 170, "QUIT", Kit::Hue::Red, "icons/home")
        .clicked.Bind(page, &PausePanel::OnQuitButton);
}

void BuildUnlockNoticePage(SceneObject& root) {
    auto& page = MakePage<UnlockFeaturePanel>(root);
    Image& window = Kit::Dialog(root, {940, 900}, "UNLOCKED!", "kit/ribbon_gold").window;
    Kit::Rays(window, Place::Centred(Vec2(620), {0, 10}), Palette::Player);
    page.messageTxt = Kit::Caption(window, "Message", Place::TopBand(90, 110, 60), "", 56);

    Rectangle& row = AddRectangle(window, "Features", Place::Centred({820, 330}, {0, 20}));
    // Three cards take 3 * 250 + 2 * 24 = 798 of the row's 820, so a fourth at once would overrun
    // it.
    row.Object().Add<LineLayout>().spacing = 24;
    using enum UnitID;
    for (const UnitID unit :
         {MELEE_2, MELEE_3, MELEE_4, ARCHER_2, ARCHER_3, ARCHER_4, HERO_1, HERO_2}) {
        page.features.emplace_back(AddFeature(row, unit));
    }

    BindClosePage(Kit::OkButton(window, "Close"));
}
