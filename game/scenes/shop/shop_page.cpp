/*
 * Fills the shop from top to bottom and gives its ShopPage the list of items. A Shelves object
 * keeps the running depth: a heading or row is placed at that depth and then pushes it down, so
 * the order of calls is the order on screen. AddPacks makes the gem and gold cards from a Goods
 * description, while AddChests makes a card for each chest in the game data. Packs and chests are
 * both handled as GoldItemUI references, which lets CelebratePurchase serve them alike and the
 * three lists be joined at the end.
 */
#include "game/scenes/shop/shop_page.h"

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "game/data/game_data.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/kit/transitions.h"
#include "game/screens/shop/chest_item_ui.h"
#include "game/screens/shop/shop_page.h"

namespace {

constexpr float ShelfWidth = 1020;
constexpr float Gap = 18;
constexpr float HeadingHeight = 170;
constexpr float ChestHeight = 550;
constexpr float PackHeight = 490;
constexpr int PacksOfAKind = 5;

/// Lays headings and rows of cards down the list, from the top.
class Shelves {
public:
    explicit Shelves(Rectangle& list) : list(list) {}

    void AddHeading(std::string_view title) {
        Kit::Ribbon(list, Place::Against(Anchor::Top, {0, -depth}, {620, HeadingHeight}),
                    "kit/ribbon_blue", title)
            .format.size = 62;
        // Advance adds a Gap of its own, so taking one off here makes the next row start right
        // under the ribbon. The first heading moves the depth from 36 to 36 + 152 + 18 = 206.
        Advance(HeadingHeight - Gap);
    }

    /// Gives the places of that many cards side by side.
    std::vector<RectPlacement> AddRow(int count, float height) {
        // Widening the shelf by one Gap lets each card own the gap beside it. Three cards give a
        // pitch of 1038 / 3 = 346 and a width of 328, centred at -346, 0 and 346, so the outer
        // edges fall at 510, half of ShelfWidth.
        const float pitch = (ShelfWidth + Gap) / static_cast<float>(count);
        std::vector<RectPlacement> places;
        for (int i = 0; i < count; ++i) {
            const float x = pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
            places.push_back(
                Place::At(Anchor::Top, {x, -depth - height / 2}, {pitch - Gap, height}));
        }
        Advance(height);
        return places;
    }

    void EndSection() { Advance(Gap); }

    Rectangle& list;

private:
    void Advance(float height) {
        // The list is kept as tall as what has been laid out so far, with a closing Gap included.
        depth += height + Gap;
        list.SetHeight(depth);
    }

    float depth = 2 * Gap;
};

/// One kind of pack.
struct Goods {
    std::string_view title;
    IAPItemID firstPack;
    std::string_view picture;  ///< Under "icons/", and with a number under "shop/".
    std::string_view card;
};

// Relies on the packs of a kind having consecutive ids: crystal_1 with 4 steps must be the fifth
// gem pack.
IAPItemID Following(IAPItemID first, int steps) {
    return static_cast<IAPItemID>(static_cast<int>(first) + steps);
}

RectPlacement CardButtonPlace() { return Place::BottomBand(130, 34, 26); }

Image& AddPicture(Under card, Vec2 size, float height, std::string_view picture) {
    Kit::Decor(card, "Glow", Place::Centred(Vec2(300), {0, height}), "kit/glow",
               Colors::White.WithAlpha(0.45f));
    return AddIcon(card, "Picture", Place::Centred(size, {0, height}), picture);
}

// Needs item.iconIMG to be set already, because the thump is bound to the icon's object.
void CelebratePurchase(GoldItemUI& item, std::string_view piece, std::string_view sound) {
    Burst& burst = Kit::Fountain(item, {0, 30}, piece);
    burst.speed = 1250;
    burst.lifeTime = 1;
    item.bought.Bind(burst, &Burst::Play);
    Kit::BindThump(item.bought, item.iconIMG->Object());
    Kit::BindSound(item.bought, sound);
}

/// The whole card is the button.
template <class Item>
Item& AddPack(Under list, const RectPlacement& place, const Goods& goods, int index) {
    const IAPItemID id = Following(goods.firstPack, index);
    const std::string icon = fmt::format("icons/{}", goods.picture);
    Button& card = Kit::PlainButton(list, "Buy_" + NameOf(id), place, goods.card);
    auto& item = card.Object().Add<Item>();
    item.id = id;
    item.iconIMG =
        AddPicture(card, {294, 252}, 30, fmt::format("shop/{}_{}", goods.picture, index + 1));
    item.rewardTXT = Kit::Caption(card, "Amount", Place::TopBand(70, 24, 24), "", 58);

    item.priceTXT =
        Kit::Plaque(card, "PriceTag", Place::BottomBand(116, 28, 22), "", 52, Kit::Hue::Green);
    card.clicked.Bind(item, &ShopItemUI::OnClick);
    CelebratePurchase(item, icon, "coins");
    return item;
}

template <class Item>
std::vector<Ref<GoldItemUI>> AddPacks(Shelves& shelves, const Goods& goods) {
    shelves.AddHeading(goods.title);
    std::vector<Ref<GoldItemUI>> items;
    // Five packs stand in rows of three and two. The index is the number of items so far and
    // therefore runs on across the rows: the second row has 3 and 4, which take pictures 4 and 5.
    for (const int count : {3, PacksOfAKind - 3}) {
        for (const RectPlacement& place : shelves.AddRow(count, PackHeight)) {
            const int index = static_cast<int>(items.size());
            items.emplace_back(AddPack<Item>(shelves.list, place, goods, index));
        }
    }
    shelves.EndSection();
    return items;
}

// Reads the item's id and price type, so both must be set before the call. The two buttons lie in
// the same place, and the open button starts switched off so that they don't cover each other.
void AddChestButtons(ChestItemUI& item) {
    const bool isVideo = item.price.type == ShopItemUI::PriceType::ADS;
    Button& buy = Kit::TextButton(item, "Buy_" + NameOf(item.id), CardButtonPlace(), "",
                                  Kit::Hue::Blue, isVideo ? "icons/video" : "icons/gem");
    buy.clicked.Bind(item, &ChestItemUI::Buy);
    item.buyButton = buy;
    // TextButton returns the button, so the label that will hold the price is looked up beneath
    // it.
    item.priceTXT = buy.Object().FindBelow<Label>();

    Button& open = Kit::TextButton(item, "Open_" + NameOf(item.id), CardButtonPlace(), "OPEN");
    open.clicked.Bind(item, &ChestItemUI::OpenChest);
    Kit::Pulse(open.Object());
    open.Object().SetActive(false);
    item.openButton = open;
}

// The number is the chest's position in chestDatas plus 1. The chest page derives its number from
// the id instead, so the data must keep the order of the ids for both pages to show the same
// chest.
ChestItemUI& AddChest(Under list, const RectPlacement& place, const ChestData& chest, int number) {
    Image& card = AddImage(list, "Chest" + ToText(number), place, "kit/panel_light");
    auto& item = card.Object().Add<ChestItemUI>();
    item.id = chest.id;
    item.price.type =
        chest.id == ChestData::VideoChest ? ShopItemUI::PriceType::ADS : ShopItemUI::PriceType::GEM;
    item.iconIMG = AddPicture(card, Vec2(270), 78, "shop/chest_" + ToText(number));
    item.rewardTXT = AddLabel(card, "Name", Place::TopBand(60, 34, 32), "",
                              {.size = 42, .wrap = false}, Palette::Script);
    Kit::Prose(card, "Contents", Place::BottomBand(50, 172, 24),
               fmt::format("{} rewards", chest.slotList.size()), 38, Palette::Script);
    AddChestButtons(item);
    CelebratePurchase(item, "effects/glint", "level_up");
    return item;
}

std::vector<Ref<GoldItemUI>> AddChests(Shelves& shelves) {
    const std::vector<ChestData>& chests = GameData::Current().chestDatas;
    shelves.AddHeading("CHESTS");
    std::vector<Ref<GoldItemUI>> items;
    for (const RectPlacement& place :
         shelves.AddRow(static_cast<int>(chests.size()), ChestHeight)) {
        const int index = static_cast<int>(items.size());
        items.emplace_back(AddChest(shelves.list, place, At(chests, index), index + 1));
    }
    shelves.EndSection();
    return items;
}

}  // namespace

void BuildShopPage(SceneObject& page) {
    ScrollView& view = AddScrollView(page, "ShopList", Place::Fill());
    Shelves shelves(*view.content);
    const auto chests = AddChests(shelves);
    const auto gems =
        AddPacks<CristalItemUI>(shelves, {"GEMS", IAPItemID::crystal_1, "gem", "kit/card_purple"});
    const auto gold =
        AddPacks<GoldItemUI>(shelves, {"GOLD", IAPItemID::gold_1, "gold", "kit/card_gold"});

    // In the order of the packages, not of the shelves.
    auto& shop = page.Add<ShopPage>();
    for (const auto& items : {gold, gems, chests}) {
        shop.shopItems.insert(shop.shopItems.end(), items.begin(), items.end());
    }
}
