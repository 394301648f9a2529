/*
 * Builds the menu page where ordinary units are levelled up and evolved. BuildUnitsPage adds an
 * UpgradePage and a HeroLvUpPanel, makes them point at each other, then lets the helpers create
 * the widgets and store them in the fields of those components. Names, levels and prices are
 * created as empty texts, since filling them is left to the components. A press on a card goes to
 * its HeroCardUI, a press on the two large buttons goes to the panel, and the panel's
 * UpgradedEvent sets off the celebration on the preview.
 */
#include "game/scenes/menu/units_page.h"

#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/menu/menu_widgets.h"
#include "game/screens/units/hero_card_ui.h"
#include "game/screens/units/hero_lv_up_panel.h"
#include "game/screens/units/upgrade_page.h"

namespace {

// From the bottom: two rows of cards, the panel, and the showcase in all the room that is left.
constexpr float ColumnWidth = 1060;
constexpr Vec2 CardSize{198, 268};
constexpr float CardGap = 12;
// The 26 covers the margins around the rows: 2 * (268 + 12) + 26 = 586. The upper row is centred
// at 444 and ends at 578, so the panel, which starts at 586, clears it by 8.
constexpr float CardsHeight = 2 * (CardSize.y + CardGap) + 26;
constexpr float PanelHeight = 470;
constexpr Vec2 ButtonSize{448, 150};

/// The miner leads the melee row; the archers are centred below.
Vec2 CardPosition(UnitID unit) {
    // Needs every archer to rank after the other units in UnitID. The offsets centre a row of five
    // at indices 0 to 4 (columns -2 to 2) and a row of four at 5 to 8 (columns -1.5 to 1.5), so a
    // row with another number of units needs other offsets.
    const bool archer = unit >= UnitID::ARCHER_1;
    const float column = archer ? static_cast<float>(UnitIndex(unit)) - 6.5f
                                : static_cast<float>(UnitIndex(unit)) - 2;
    // Half steps put the centre of a card in the middle of its row. Index 5 gives (-1.5, 0.5) *
    // (210, 280) + (0, 24) = (-315, 164).
    return Vec2(column, archer ? 0.5f : 1.5f) * (CardSize + CardGap) + Vec2(0, 24);
}

HeroCardUI& AddUnitCard(Under parent, UnitID unit) {
    Button& button =
        Kit::PlainButton(parent, "Card_" + NameOf(unit),
                         Place::At(Anchor::Bottom, CardPosition(unit), CardSize), "kit/card");
    auto& card = button.Object().Add<HeroCardUI>();
    button.clicked.Bind(card, &HeroCardUI::OnClick);
    card.id = unit;
    card.avatarImg = AddIcon(button, "Avatar", Place::At(Anchor::Top, {0, -84}, Vec2(148)), {});

    Image& foot =
        Kit::Plate(button, "Foot", Place::BottomBand(116, 14, 10), Palette::Night.WithAlpha(0.92f));
    card.evolveProgressBar =
        AddStarBar(foot, Place::At(Anchor::Top, {0, -18}, {150, 30}), UpgradePage::MAX_EVOLVE);
    card.levelTxt = Kit::Caption(foot, "Level", Place::TopBand(36, 33, 6), {}, 30);
    card.levelProgessBar = AddCardBar(foot, Place::BottomBand(42, 5, 10));

    card.typeIconImg = AddIcon(button, "Type", Place::At(Anchor::TopLeft, {30, -30}, Vec2(48)), {});
    card.ageTxt = Kit::Caption(button, "Grade", Place::At(Anchor::TopRight, {-36, -32}, {60, 48}),
                               {}, 36, Palette::Gold);

    // The lock and the selection frame lie over the whole card. Only their objects are kept, so
    // each is shown or hidden as one piece, the lock's icon included.
    Image& lock =
        Kit::Decor(button, "Lock", Place::Fill(4), "kit/rounded", Palette::Ink.WithAlpha(0.62f));
    AddIcon(lock, "Icon", Place::Centred(Vec2(84), {0, 44}), "icons/lock");
    card.lockGO = lock.Object();

    card.hightlightSelected =
        Kit::Decor(button, "Selected", Place::Fill(-14), "kit/card_select").Object();
    // Comes after the assignments so that OnDeselect finds the card's widgets, the selection frame
    // among them, already in place.
    card.OnDeselect();
    return card;
}

void AddLevelUpButton(Under window, HeroLvUpPanel& panel) {
    // This button and the evolve button are centred at -232 and 232 and are 448 wide, so 464 - 448
    // = 16 units stay free between them.
    Button& button = Kit::PlainButton(
        window, "LevelUp", Place::At(Anchor::Bottom, {-232, 118}, ButtonSize), "kit/button_green");
    button.clicked.Bind(panel, &HeroLvUpPanel::OnUpgradeButton);
    panel.buttonImage = button.Object().Get<Image>();
    // The coloured picture comes first and the grey one second, the same order as in
    // evolveSprites.
    panel.buttonSprites = {Picture::Load("kit/button_green"), Picture::Load("kit/button_grey")};

    Kit::Caption(button, "Caption", Place::TopBand(50, 14, 30), "LEVEL UP", 38);
    AddIcon(button, "Gold", Place::Centred(Vec2(60), {-70, -16}), "icons/gold");
    panel.priceTxt = Kit::Caption(button, "Price", Place::Centred({200, 66}, {68, -16}), {}, 52,
                                  Colors::White, TextAlign::Left);

    // What is kept is the parent of the object that Plaque returns. If Plaque came to return its
    // outermost widget, this would be the whole button instead.
    panel.maxLevelGO =
        Kit::Plaque(button, "Max", Place::Fill(), "MAX", 60, Kit::Hue::Grey).Object().Parent();
}

void AddEvolveButton(Under window, HeroLvUpPanel& panel) {
    Button& button = Kit::PlainButton(
        window, "Evolve", Place::At(Anchor::Bottom, {232, 118}, ButtonSize), "kit/button_blue");
    button.clicked.Bind(panel, &HeroLvUpPanel::OnEvolveButton);
    panel.evolveImage = button.Object().Get<Image>();
    panel.evolveSprites = {Picture::Load("kit/button_blue"), Picture::Load("kit/button_grey")};

    // Three layers share this button: the progress bar with its card count, the gold face that
    // invites the press, and the corner badge for the maximum. None is hidden here, so the choice
    // among them is left to the panel, through cardGO, evolveGO and maxEvolveGO.
    Rectangle& cards = AddRectangle(button, "Cards", Place::Fill());
    panel.cardGO = cards.Object();
    panel.evolveLevelTxt = Kit::Caption(cards, "Caption", Place::TopBand(50, 14, 30), {}, 38);
    panel.processImg =
        Kit::Bar(cards, "Track", Place::Centred({300, 50}, {8, -18}), Palette::Green);
    panel.cardTxt = Kit::Caption(cards, "Number", Place::Centred({220, 50}, {8, -18}), {}, 34);
    AddIcon(cards, "Icon", Place::Centred(Vec2(62), {-138, -18}), "icons/card");

    Image& ready = Kit::Decor(button, "Ready", Place::Fill(), "kit/button_gold");
    AddIcon(ready, "Icon", Place::At(Anchor::Left, {84, 6}, Vec2(96)), "icons/evolve");
    Kit::Caption(ready, "Caption", Place::Fill({130, 10, 30, 22}), "EVOLVE", 60);
    Kit::Pulse(ready.Object());
    panel.evolveGO = ready.Object();

    Image& cap =
        Kit::Decor(button, "Max", Place::At(Anchor::TopRight, {-50, -12}, {124, 64}), "kit/badge");
    Kit::Caption(cap, "Caption", Place::Fill({10, 2, 10, 6}), "MAX", 34);
    panel.maxEvolveGO = cap.Object();
}

Preview AddShowcase(Under column, HeroLvUpPanel& panel) {
    // The inset from below is 586 + 470 - 30 = 1026, so the showcase reaches 30 units past the
    // panel's top edge at 1056 and no gap opens between them.
    Rectangle& showcase =
        AddRectangle(column, "Showcase", Place::Fill({0, 0, 0, CardsHeight + PanelHeight - 30}));
    Kit::Rays(showcase, Place::Centred(Vec2(1000)), Palette::Player);
    const Preview preview =
        AddPreview(showcase, Place::Fill({0, -30, 0, -24}), 1, Plinth::Pedestal);

    panel.unitNameTxt =
        Kit::Caption(showcase, "Name", Place::Against(Anchor::TopLeft, {24, -30}, {380, 84}), {},
                     66, Colors::White, TextAlign::Left);
    panel.evolveProgessUI = AddStarBar(
        showcase, Place::Against(Anchor::TopLeft, {20, -116}, {290, 58}), UpgradePage::MAX_EVOLVE);

    Image& lock = Kit::Decor(showcase, "Lock",
                             Place::Against(Anchor::TopRight, {-10, -36}, {310, 130}), "kit/inset");
    AddIcon(lock, "Icon", Place::At(Anchor::Left, {58, 0}, Vec2(80)), "icons/lock");
    panel.unlockStageTxt = Kit::Prose(lock, "Stage", Place::Fill({106, 10, 14, 10}), {}, 36);
    panel.lockGO = lock.Object();
    return preview;
}

void AddPanel(Under column, HeroLvUpPanel& panel) {
    Image& window =
        Kit::Decor(column, "Panel", Place::BottomBand(PanelHeight, CardsHeight, 10), "kit/panel");
    // The grid is left without stats. The panel receives the place for them and a template made by
    // MakeStat, so it can create the ones it needs.
    SceneObject& grid = AddRectangle(window, "Stats", Place::TopBand(216, 48, 50)).Object();
    MakeStatGrid(grid);
    panel.gridTransform = grid;
    panel.itemSoldierTemplate = Templates::Once<ItemSoldierDetail>("Menu/Stat", MakeStat);
    AddLevelUpButton(window, panel);
    AddEvolveButton(window, panel);
}

}  // namespace

void BuildUnitsPage(SceneObject& root) {
    auto& page = root.Add<UpgradePage>();
    page.HEALTH_Spr = Picture::Load("icons/heart");
    page.DAMAGE_Spr = Picture::Load("icons/damage");
    page.ATTACK_SPEED_Spr = Picture::Load("icons/attack_speed");
    page.ATTACK_RANGE_Spr = Picture::Load("icons/range");
    page.MOVE_SPEED_Spr = Picture::Load("icons/speed");
    page.SPAWN_TIME_Spr = Picture::Load("icons/clock");
    page.PRODUCT_Spr = Picture::Load("icons/gold");

    // Both sides start from the centre line, and the insets of -530 push them outwards, which
    // gives a fixed width of 1060 over the full height.
    Rectangle& column = AddRectangle(
        root, "Column",
        Place::Between(Anchor::Bottom, Anchor::Top, {-ColumnWidth / 2, 0, -ColumnWidth / 2, 0}));
    auto& panel = column.Object().Add<HeroLvUpPanel>();
    panel.upgradePage = page;
    page.heroLvUpPanel = panel;

    // Has to come before the next two steps, since the model's stand and the celebration both use
    // the preview it returns.
    const Preview preview = AddShowcase(column, panel);
    page.modelTransform = preview.stand;
    BindCelebration(panel.UpgradedEvent, preview);
    AddPanel(column, panel);
    for (const UnitID unit : AllUnits) {
        // The list keeps the order of AllUnits, while a card's place on the screen depends only on
        // its unit.
        if (!IsHeroId(unit)) page.heroCardList.emplace_back(AddUnitCard(column, unit));
    }
}
