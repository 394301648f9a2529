/*
 * Builds the controls that train units and take a house to the next age, for both sides of the
 * battle. AddHousePanel gives a player's house a heading and its controls, while AddUnseenControls
 * makes the same controls for the computer's houses under an inactive object. Both go through
 * AddControls, which stores the buttons in the House, so the same fields serve whoever owns it.
 * Presses lead to BtnBuyUnit and BtnUpgrade.
 */
#include "game/scenes/overlay/house_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/render/picture.h"
#include "engine/ui/widget_group.h"
#include "game/battle/houses/btn_buy_unit.h"
#include "game/battle/houses/btn_upgrade.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/data/game_constant.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/overlay/panel_pieces.h"
#include "game/screens/overlay/infor_ui.h"

namespace {

/// Small to the eye and on the very corner, so that quick presses on the card do not stray onto it.
Button& AddCancelMark(Under card, std::string name) {
    Button& cancel =
        Kit::RoundButton(card, std::move(name), Place::At(Anchor::TopRight, {-30, -4}, Vec2(76)),
                         "icons/close", Kit::Hue::Red);
    // Starts hidden, as there is nothing to cancel before an order is given.
    cancel.Object().SetActive(false);
    return cancel;
}

Label& AddPrice(Under parent, const RectPlacement& placement) {
    Image& plate = Kit::Plate(parent, "Price", placement, Palette::Ink.WithAlpha(0.75f));
    AddIcon(plate, "Coin", Place::At(Anchor::Left, {30, 0}, Vec2(52)), "icons/gold");
    return Kit::Caption(plate, "Amount", Place::Fill({56, 0, 8, 0}), "0", 44, Palette::Gold);
}

/// A numeral on the card's corner.
Label& AddTag(Under parent, std::string name, Color color, Color textColor) {
    Image& rim =
        Kit::Decor(parent, std::move(name), Place::At(Anchor::TopLeft, {32, -30}, Vec2(64)),
                   "kit/circle", Palette::Ink);
    Kit::Decor(rim, "Disc", Place::Fill(5), "kit/circle", color);
    return Kit::Caption(rim, "Numeral", Place::Fill(9), "", 38, textColor);
}

BtnBuyUnit& AddUnitCard(Under panel, int slot, const std::string& owner, const std::string& unit) {
    SceneObject& root = AddRectangle(panel, "Slot", Panel::Cards(slot)).Object();
    auto& card = root.Add<BtnBuyUnit>();
    // The owner's prefix keeps the two sides' buttons apart by name: the player's is TrainMelee1,
    // the computer's EnemyTrainMelee1.
    card.btnBuy = Kit::PlainButton(root, owner + "Train" + unit, Place::Fill(), "kit/card");
    card.avt = AddIcon(*card.btnBuy, "Portrait", Place::Centred(Vec2(162), {0, 30}), {});
    card.processBar = Panel::Shutter(*card.btnBuy, Place::Fill({8, 8, 8, 14}));
    card.txtPrice = AddPrice(*card.btnBuy, Place::BottomBand(56, 20, 14));
    card.txtAge = AddTag(*card.btnBuy, "Age", Palette::Night, Palette::Muted);

    // The count sits inside a group whose alpha is 0, so that one value brings the whole queue
    // mark in or out.
    card.canvas = AddRectangle(*card.btnBuy, "Queue", Place::Fill()).Object().Add<WidgetGroup>();
    card.canvas->alpha = 0;
    card.txtQueue = AddTag(*card.canvas, "Count", Palette::Green, Colors::White);

    // The lock and the cancel mark are children of the slot and not of the buy button, so
    // deactivating that button would leave both in place.
    card.block = AddIcon(root, "Lock", Place::Centred(Vec2(84), {0, 20}), "icons/lock").Object();
    card.btnCancelAnUnit = AddCancelMark(root, owner + "Cancel" + unit);
    card.btnBuy->clicked.Bind([card = Ref(card)] { card->BuyAnUnit(); });
    card.btnCancelAnUnit->clicked.Bind(card, &BtnBuyUnit::CancelAnUnit);
    return card;
}

BtnUpgrade& AddUpgrade(Under panel, const std::string& owner) {
    // Shares columns 1 to 3 with the button below, and is what remains to be read there when the
    // NextAge object is inactive.
    Image& well = Kit::Decor(panel, "LastAge", Panel::Cards(1, 3), "kit/inset");
    Kit::Prose(well, "Text", Place::Fill(40), "There is no higher age in this battle.", 40,
               Palette::Muted);

    SceneObject& root = AddRectangle(panel, "NextAge", Panel::Cards(1, 3)).Object();
    auto& upgrade = root.Add<BtnUpgrade>();
    Button& button = Kit::PlainButton(root, owner + "Upgrade", Place::Fill(), "kit/button_gold");
    upgrade.button = button;
    upgrade.upgradeIcon = AddIcon(button, "Icon", Place::At(Anchor::Left, {122, 8}, Vec2(170)), {});
    // The entry at an age is the icon of the age after it, and the last one is clamped. With a
    // MAX_AGE of 4 the loop would load age_1, age_2, age_3 and age_3 again, so the highest age
    // still finds a picture at its index.
    for (int age = 0; age < GameConstant::MAX_AGE; ++age) {
        const int next = std::min(age + 1, GameConstant::MAX_AGE - 1);
        upgrade.upgradeSprites.push_back(Picture::Load(fmt::format("icons/age_{}", next)));
    }
    Kit::Caption(button, "Caption", Place::Centred({320, 76}, {90, 50}), "NEXT AGE", 58);
    upgrade.coinUpgrade = AddPrice(button, Place::Centred({200, 64}, {90, -32}));
    upgrade.processBar = Panel::Shutter(button, Place::Fill({4, 4, 4, 10}));
    // Replaces the counterclockwise sweep that Shutter sets.
    upgrade.processBar->fillMode = FillMode::FromRight;

    // Only the lock dims the button: while the work goes on it is unusable, but stays bright.
    button.greyWhenUnusable = false;
    Image& dimmer =
        Kit::Decor(root, "Locked", Place::Fill(2), "kit/rounded", Palette::Night.WithAlpha(0.74f));
    AddIcon(dimmer, "Lock", Place::At(Anchor::Left, {120, 4}, Vec2(104)), "icons/lock");
    upgrade.lockUpgrade = dimmer.Object();
    Button& cancel = AddCancelMark(root, owner + "CancelUpgrade");
    upgrade.cancelUpgrade = cancel.Object();

    button.clicked.Bind(upgrade, &BtnUpgrade::ButtonUpgrade);
    cancel.clicked.Bind(upgrade, &BtnUpgrade::ButtonCancelUpgrade);
    return upgrade;
}

void AddControls(Under panel, House& house, const std::string& owner) {
    // The centre has the miner in column 0 and the age button over the other three. Other houses
    // get one unit card for each age, and btnBuyUnits keeps them in slot order.
    if (house.houseRole == HouseRole::CENTER) {
        house.btnUpgrade = AddUpgrade(panel, owner);
        house.btnBuyUnits.emplace_back(AddUnitCard(panel, 0, owner, "Miner"));
        return;
    }
    // A role that is neither CENTER nor MELEE counts as archers here. Slots start at 0 and unit
    // names at 1, so slot 0 of a melee house is Melee1.
    const char* line = house.houseRole == HouseRole::MELEE ? "Melee" : "Archer";
    for (int slot = 0; slot < GameConstant::MAX_AGE; ++slot) {
        house.btnBuyUnits.emplace_back(
            AddUnitCard(panel, slot, owner, fmt::format("{}{}", line, slot + 1)));
    }
}

}  // namespace

InforHouseUI& AddHousePanel(Under tray, House& house) {
    SceneObject& root = Panel::Root(tray, house.Object().Name() + "Panel").Object();
    root.SetActive(false);
    auto& panel = root.Add<InforHouseUI>();

    const Panel::Heading heading = Panel::AddHeading(root);
    house.avatarHouse = heading.portrait;
    house.nameHouse = heading.name;
    house.shop = root;
    panel.fillHp = heading.health;
    AddControls(root, house, "");
    return panel;
}

void AddUnseenControls(HouseControls& team) {
    SceneObject& root = team.Object().AddChild("Controls");
    // Being inactive at the root, the controls exist for the houses to use but are not drawn, so
    // it does not matter that those of several houses share the same places.
    root.SetActive(false);
    for (const Ref<House>& house : team.houses) AddControls(root, *house, "Enemy");
}
