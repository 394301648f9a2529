/*
 * Builds the heroes page of the menu: a card for each hero in Roster, and a single details dialog
 * that the cards share. The builders make the widgets and hand them to HeroBriefInfoCar,
 * HeroDetailInforPanel and HeroPage, whose fields point at the labels, pictures and objects that
 * change. Names, avatars and stat values start empty here, but the lock hint is written once, when
 * its card is built. The page and the panel refer to each other, so they are linked last.
 */
#include "game/scenes/menu/heroes_page.h"

#include <array>

#include "engine/base/text.h"
#include "engine/render/picture.h"
#include "game/data/game_data.h"
#include "game/scenes/kit/dialogs.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/menu/menu_widgets.h"
#include "game/screens/heroes/hero_brief_info_car.h"
#include "game/screens/heroes/hero_detail_infor_panel.h"
#include "game/screens/heroes/hero_page.h"
#include "game/screens/units/upgrade_page.h"

namespace {

constexpr std::array Roster{UnitID::HERO_1, UnitID::HERO_2, UnitID::HERO_3};
constexpr Vec2 CardSize{980, 410};

/// The lock and the chosen hero's mark take turns on a card's corner.
const RectPlacement CornerPlace = Place::At(Anchor::TopRight, {-96, -92}, Vec2(116));

std::string LockHint(UnitID hero) {
    // The unlock state is compared with level numbers: a stage past MaxLevel gives the "Coming
    // soon" text, while a stage equal to MaxLevel is still named.
    const int stage = GameData::Current().hardData.GetUnlockState(hero);
    return stage > GameConstant::MaxLevel ? "Coming soon" : Format("Unlock at stage {0}.", stage);
}

/// The cards keep together round the middle, and draw only a little apart on a tall screen.
RectPlacement RowPlace(int row) {
    // Counts rows upwards from the middle: 1, 0 and -1 for three heroes. On a list 1340 high,
    // neighbours stand 0.14 * 1340 + 255, about 443 apart, which clears the card height of 410.
    // Below a list height of about 1107 the cards would overlap.
    const float above = (Roster.size() - 1) / 2.0f - static_cast<float>(row);
    return Place::At({0.5f, 0.5f + 0.14f * above}, {0, 255 * above}, CardSize);
}

HeroBriefInfoCar& AddHeroCard(Under parent, UnitID hero, const RectPlacement& placement) {
    Button& button = Kit::PlainButton(parent, "Card_" + NameOf(hero), placement, "kit/panel");
    button.pressedScale = 0.97f;
    auto& card = button.Object().Add<HeroBriefInfoCar>();
    button.clicked.Bind(card, &HeroBriefInfoCar::OnClick);
    // Bound to the card's own event and not to the button's, so it is the card that decides when
    // this sounds.
    card.ClickEvent.Bind([] { Kit::PlaySound("page_open"); });
    card.id = hero;

    Image& frame =
        Kit::Decor(button, "Frame", Place::At(Anchor::Left, {200, 4}, {316, 330}), "kit/card_gold");
    card.avatarImg = AddIcon(frame, "Avatar", Place::Fill({14, 14, 14, 22}), {});
    card.heroName = Kit::Caption(button, "Name", Place::Centred({420, 100}, {110, 108}), {}, 80,
                                 Colors::White, TextAlign::Left);
    card.evolveProgressBar =
        AddStarBar(button, Place::Centred({400, 80}, {96, 10}), HeroPage::MaxStars);
    card.cardProgessBar = AddCardBar(button, Place::Centred({500, 68}, {164, -100}));

    // The lock hint and the summon plaque share this place and hide the card bar. It spans -110 to
    // 430 across, and the bar only -86 to 414, so a change to the bar's size or offset must be
    // matched here.
    const RectPlacement overBar = Place::Centred({540, 108}, {160, -100});
    Image& hint = Kit::Decor(button, "LockHint", overBar, "kit/rounded", Palette::Night);
    Kit::Caption(hint, "Caption", Place::Fill(16), LockHint(hero), 48, Palette::Muted);
    card.lockHintGO = hint.Object();

    // Plaque gives its label, so the parent is taken: switching summonGO then affects the whole
    // plaque and not just its words.
    card.summonGO = Kit::Plaque(button, "Summon", overBar, "READY TO SUMMON", 46, Kit::Hue::Gold)
                        .Object()
                        .Parent();
    Kit::Pulse(*card.summonGO, 0.03f);
    card.lockGO = AddIcon(button, "Lock", CornerPlace, "icons/lock").Object();
    return card;
}

Rectangle& AddChosenMark(Under parent) {
    Image& mark = Kit::RoundBadge(parent, "Chosen", CornerPlace, "icons/check", Kit::Hue::Green);
    Kit::Caption(mark, "Caption", Place::At(Anchor::Bottom, {0, -14}, {150, 40}), "EQUIPPED", 28);
    // Starts hidden, as a child of the list. CornerPlace is relative to the parent, so the mark
    // sits on a card's corner only once it is a child of that card.
    mark.Object().SetActive(false);
    return mark.Rect();
}

void AddStats(Under window, HeroDetailInforPanel& panel) {
    SceneObject& grid = AddRectangle(window, "Stats", Place::BottomBand(216, 500, 40)).Object();
    // Five stats in three columns make two rows, 2 * 102 + 12 = 216 high, which is the height of
    // the band. A sixth would still fit; a seventh would need a taller one.
    MakeStatGrid(grid);
    const auto add = [&grid](std::string_view icon, std::string_view title) {
        ItemSoldierDetail& stat = MakeStat(grid.AddChild("Stat"));
        // Only the icon and title are final. The value stays empty, and its label goes to the
        // panel to be filled for the hero on show.
        stat.Set(Picture::Load(icon), title, {});
        return stat.value;
    };
    panel.healthTxt = add("icons/heart", UpgradePage::HEALTH);
    panel.damageTxt = add("icons/damage", UpgradePage::DAMAGE);
    panel.attackTxt = add("icons/attack_speed", UpgradePage::ATTACK_SPEED);
    panel.rangeTxt = add("icons/range", UpgradePage::ATTACK_RANGE);
    panel.moveSpeedTxt = add("icons/speed", UpgradePage::MOVE_SPEED);
}

void AddSkill(Under window, HeroDetailInforPanel& panel) {
    Image& board = Kit::Decor(window, "Skill", Place::BottomBand(180, 304, 52), "kit/panel_light");
    panel.skillAvatarImg = AddIcon(board, "Icon", Place::At(Anchor::Left, {96, 4}, Vec2(124)), {});
    panel.skillDescriptionTxt = Kit::Prose(board, "Description", Place::Fill({180, 20, 36, 28}), {},
                                           40, Palette::Script, TextAlign::Left);
}

void AddActions(Under window, HeroDetailInforPanel& panel) {
    // The card bar and the "MAX LEVEL" caption lie in the same place, so just one of them should
    // be active at a time.
    const RectPlacement cardsPlace = Place::At(Anchor::Bottom, {0, 250}, {620, 64});
    panel.levelProgessBarUI = AddCardBar(window, cardsPlace);
    panel.fullGO =
        Kit::Caption(window, "Full", cardsPlace, "MAX LEVEL", 52, Palette::Gold).Object();

    Button& upgrade = Kit::TextButton(window, "HeroUpgrade",
                                      Place::At(Anchor::Bottom, {-228, 126}, {436, 144}), {});
    upgrade.clicked.Bind(panel, &HeroDetailInforPanel::OnUnlockButton);
    panel.buttonImage = upgrade.Object().Get<Image>();
    panel.buttonTxt = upgrade.Object().FindBelow<Label>();
    // The pictures are told apart by position alone: green, gold, grey. Keep this order in step
    // with the panel's use of it.
    panel.buttonSprites = {Picture::Load("kit/button_green"), Picture::Load("kit/button_gold"),
                           Picture::Load("kit/button_grey")};

    panel.equipButton =
        Kit::TextButton(window, "HeroEquip", Place::At(Anchor::Bottom, {228, 126}, {436, 144}),
                        "EQUIP", Kit::Hue::Blue);
    panel.equipButton->clicked.Bind(panel, &HeroDetailInforPanel::Equip);
}

HeroDetailInforPanel& AddDetails(Under parent) {
    SceneObject& root = AddRectangle(parent, "HeroDetails", Place::Fill()).Object();
    // The dialog is built inactive, so it stays out of sight until it is opened.
    root.SetActive(false);
    Kit::AddPageTransitions(root);
    auto& panel = root.Add<HeroDetailInforPanel>();

    const auto [window, title] = Kit::Dialog(root, {1016, 1560}, {}, "kit/ribbon_gold");
    panel.heroNameTxt = title;
    // Added before the preview, so that the rays are drawn behind the model.
    Kit::Rays(window, Place::At(Anchor::Top, {0, -480}, Vec2(900)), Palette::Player);
    // Studio 2 keeps this model away from the home page's champion in studio 0. Two previews with
    // the same number would stand in one spot and show up in each other's picture.
    const Preview preview =
        AddPreview(window, Place::At(Anchor::Top, {0, -455}, Vec2(780)), 2, Plinth::Pedestal);
    panel.modelTransform = preview.stand;
    BindCelebration(panel.UpgradedEvent, preview);
    // Equipping gets a cheer and a sound but no stars, unlike an upgrade. With one copy at most,
    // quick presses do not pile the sound up.
    panel.EquipEvent.Bind(preview.stand, &ModelStand::Cheer);
    panel.EquipEvent.Bind([] { Kit::PlaySound("hero_selected", 1); });

    panel.evolveProgressBarUI =
        AddStarBar(window, Place::At(Anchor::Top, {0, -128}, {380, 76}), HeroPage::MaxStars);
    Image& frame = Kit::Decor(window, "Frame", Place::At(Anchor::TopLeft, {136, -200}, {160, 170}),
                              "kit/card_gold");
    panel.heroAvatarImg = AddIcon(frame, "Avatar", Place::Fill({12, 12, 12, 20}), {});

    AddStats(window, panel);
    AddSkill(window, panel);
    AddActions(window, panel);
    Kit::CloseButton(window, "HeroClose").clicked.Bind(panel, &HeroDetailInforPanel::Hide);
    return panel;
}

}  // namespace

HeroPage& BuildHeroesPage(SceneObject& root, Under dialogs) {
    auto& page = root.Add<HeroPage>();
    Kit::Ribbon(root, Place::At({0.5f, 0.76f}, {0, 262}, {680, 170}), "kit/ribbon_gold", "HEROES");

    Rectangle& list = AddRectangle(root, "Roster", Place::Fill({0, 200, 0, 50}));
    for (int row = 0; const UnitID hero : Roster) {
        page.heroCardList.emplace_back(AddHeroCard(list, hero, RowPlace(row++)));
    }
    // Added after the cards, so that it is not drawn beneath them.
    page.heroSelectMarkRTF = AddChosenMark(list);
    page.heroDetailInforPanel = AddDetails(dialogs);
    page.heroDetailInforPanel->heroPage = page;
    return page;
}
