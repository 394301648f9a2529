/*
 * Builds the page on which a chest is opened and its rewards are dealt out as cards.
 * BuildChestPage lays out the scenery, a ribbon, a grid of hidden docks and the chest, and hands
 * ChestPanel the pieces it works with. Two of the panel's signals drive the look: chestChosen sets
 * the pictures, title and grid columns, while rewardLaunched opens the chest, plays a sound and
 * throws sparks. The cards themselves are templates, one for each entry of CardLooks.
 */
#include "game/scenes/shop/chest_page.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout.h"
#include "game/data/game_data.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/shop/chest_panel.h"

namespace {

constexpr Vec2 CardSize{280, 320};
constexpr float CardGap = 30;
constexpr Vec2 ChestOffset{0, -340};

struct CardLook {
    RewardType type;
    std::string_view frame;
    std::string_view icon;  ///< Unit cards take the unit's portrait and name instead.
    std::string_view name;
};

constexpr std::array CardLooks{CardLook{RewardType::GOLD, "kit/card_gold", "shop/gold_2", "Gold"},
                               CardLook{RewardType::GEM, "kit/card_purple", "shop/gem_2", "Gems"},
                               CardLook{RewardType::SOLDIER_SEGMENT, "kit/card", {}, {}},
                               CardLook{RewardType::HERO_SEGMENT, "kit/card_gold", {}, {}}};

void BuildCard(SceneObject& root, const CardLook& look) {
    Rectangle::Of(root).SetSize(CardSize);
    Kit::Decor(root, "Frame", Place::Fill(), look.frame);
    auto& card = root.Add<ChestRewardUI>();
    card.rewardType = look.type;
    card.iconImg = AddIcon(root, "Icon", Place::Centred(Vec2(190), {0, -6}), look.icon);
    card.nameTxt = Kit::Caption(root, "Name", Place::TopBand(48, 22, 28), look.name, 36);

    // An empty icon marks the two segment types, whose amounts are counted in cards. The other two
    // are told apart by type: gems get the gem unit, and gold is what remains.
    const bool isCards = look.icon.empty();
    const std::string_view unit = isCards                        ? "icons/card"
                                  : look.type == RewardType::GEM ? "icons/gem"
                                                                 : "icons/gold";
    card.valueTxt =
        Kit::Counter(root, "Value", Place::At(Anchor::Bottom, {6, 24}, {210, 80}), unit);
}

// The key is made from the reward type, so two looks of the same type would share one key. The
// look is captured by value, and its string views point at literals.
ChestRewardUI& CardTemplate(const CardLook& look) {
    return Templates::Once<ChestRewardUI>("ChestRewards/" + NameOf(look.type),
                                          [look](SceneObject& root) { BuildCard(root, look); });
}

/// Gives the chest the look of the one being opened: shut at first, and open from the first reward.
void BindChestLook(ChestPanel& page, Label& title, GridLayout& docks) {
    page.chestChosen.Bind(
        [chest = page.chestAvatarImg, title = Ref(title), docks = Ref(docks)](IAPItemID id) {
            // Chest numbers start at 1, so CHEST_1 gives chest_1 and index 0 in chestDatas. The
            // title uses the id itself less 1, which requires shopInfors to follow the order of
            // the ids from 1.
            const int number = static_cast<int>(id) - static_cast<int>(IAPItemID::CHEST_1) + 1;
            const GameData& data = GameData::Current();
            chest->SetPicture(fmt::format("shop/chest_{}_open", number));
            chest->standInPicture = Picture::Load(fmt::format("shop/chest_{}", number));
            title->SetText(ToUpper(At(data.shopData.shopInfors, static_cast<int>(id) - 1).name));
            // Four slots make two rows of two. Other counts use three columns, whose cards take 3
            // * 280 + 2 * 30 = 900 of the 1000 units available.
            docks->columns = At(data.chestDatas, number - 1).slotList.size() == 4 ? 2 : 3;
        });
    page.rewardLaunched.Bind([chest = page.chestAvatarImg] {
        Kit::PlaySound(chest->standInPicture ? "chest" : "coins");
        chest->standInPicture = nullptr;
    });
}

GridLayout& AddDocks(ChestPanel& page) {
    Rectangle& area = AddRectangle(page, "Docks", Place::Centred({1000, 700}, {0, 335}));
    auto& grid = area.Object().Add<GridLayout>();
    grid.cellSize = CardSize;
    grid.spacing = Vec2(CardGap, CardGap + 16);
    grid.align = Anchor::Centre;
    for (int i = 0; i < ChestData::MaxSlots; ++i) {
        Image& dock = Kit::Decor(area, "Dock", Place::Centred(CardSize), "kit/inset");
        Kit::Caption(dock, "Mystery", Place::Fill(20), "?", 130, Palette::Muted.WithAlpha(0.5f));
        dock.Object().SetActive(false);
        page.dockList.emplace_back(dock.Object());
    }
    return grid;
}

}  // namespace

void BuildChestPage(SceneObject& root) {
    auto& page = MakePage<ChestPanel>(root);
    Kit::Backdrop(root, "backdrops/pattern");
    Kit::Rays(root, Place::Centred(Vec2(1300), ChestOffset), Palette::Player).glow = 1;
    Label& title = Kit::Ribbon(root, Place::Centred({900, 170}, {0, 790}), "kit/ribbon_gold", "");
    GridLayout& docks = AddDocks(page);

    Kit::Decor(root, "Pedestal", Place::Centred({800, 300}, ChestOffset - Vec2(0, 235)),
               "kit/pedestal");
    page.chestAvatarImg = AddIcon(root, "Chest", Place::Centred(Vec2(540), ChestOffset), {});
    // BindChestLook copies chestAvatarImg into its handlers, so the chest image has to be assigned
    // first.
    BindChestLook(page, title, docks);
    Burst& sparks = Kit::Fountain(root, ChestOffset, "effects/glint");
    sparks.tints = {Palette::Gold, Colors::White};
    sparks.pieceSize = 90;
    page.rewardLaunched.Bind(sparks, &Burst::Play);
    for (const CardLook& look : CardLooks) {
        page.chestRewardUITemplates.emplace_back(CardTemplate(look));
    }

    page.closeButton =
        Kit::TextButton(root, "ChestClose", Place::Centred({480, 150}, {0, -810}), "COLLECT");
    BindClosePage(*page.closeButton);
}
