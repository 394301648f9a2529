/*
 * Builds the two bars that frame the menu: the purses at the top and the tabs at the bottom. A
 * purse calls its handler on the pager and then turns to the shop. Tabs are made in the order of
 * TabLooks and handed to the pager in that order, so the table, MenuTab and the pager's pages must
 * agree. The tabs share one toggle group and one indicator.
 */
#include "game/scenes/menu/menu_bars.h"

#include <array>
#include <string>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/render/picture.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/screens/home/pagination_toggle.h"
#include "game/screens/menu/game_ui.h"
#include "game/screens/menu/resource_ui.h"

namespace {

struct TabLook {
    std::string_view name;
    std::string_view icon;
};

/// By `MenuTab`.
constexpr std::array<TabLook, 4> TabLooks{{{"Shop", "icons/shop"},
                                           {"Units", "icons/units"},
                                           {"Home", "icons/home"},
                                           {"Heroes", "icons/heroes"}}};
constexpr Vec2 TabSize{262, 166};

/// A tab that clicks under a finger, but not when a swipe turns it on.
class MenuTabToggle : public Toggle {
public:
    void OnClick(const PointerEvent& event) override {
        // Asked before the base class handles the press, which may change the answer. Pressing the
        // tab that is already on stays silent.
        if (!IsOn()) Kit::PlayClick();
        Toggle::OnClick(event);
    }
};

Label& AddPurse(Under bar, const std::string& currency, float x, GameUI& pager,
                void (GameUI::*handler)()) {
    Button& button = Kit::PlainButton(
        bar, "More" + currency, Place::At(Anchor::Top, {x, -65}, {420, 130}), {}, Colors::Clear);
    button.clicked.Bind(pager, handler);
    // The shop's page number is stored with the binding and passed to GoToPage at each press.
    button.clicked.Bind(pager, &Pager::GoToPage, static_cast<int>(MenuTab::Shop));

    Label& amount = Kit::Counter(button, currency, Place::Centred({380, 80}, {0, 2}),
                                 "icons/" + ToLower(currency));
    // Narrows the number to the room between the icon and the plus badge. The badge starts at 164
    // - 42 = 122 and the pill ends at 190, so 68 of the pill is covered; the right inset of 70
    // just clears it.
    amount.Rect().SetPlacement(Place::Fill({76, 4, 70, 4}));
    Kit::RoundBadge(button, "Plus", Place::Centred(Vec2(84), {164, 2}), "icons/plus",
                    Kit::Hue::Green);
    return amount;
}

float TabX(int index) {
    // Offsets from the middle of the bar: four tabs 262 wide stand at -393, -131, 131 and 393.
    return (static_cast<float>(index) - (TabLooks.size() - 1) / 2.0f) * TabSize.x;
}

PaginationToggle& AddTab(Under bar, int index, ToggleGroup& group) {
    const auto [name, icon] = At(TabLooks, index);
    auto& toggle = AddControl<MenuTabToggle>(
        bar, "Tab" + std::string(name),
        Place::At(Anchor::Bottom, {TabX(index), TabSize.y / 2}, TabSize), "kit/tab_off");
    toggle.SetGroup(&group);
    toggle.pressedScale = 1;
    toggle.selectedPicture = Picture::Load("kit/tab_on");
    toggle.disabledPicture = Picture::Load("kit/tab_off");
    toggle.onMark =
        Kit::Caption(toggle, "Caption", Place::BottomBand(60, 22, 16), name, 48).Object();

    auto& tab = toggle.Object().Add<PaginationToggle>();
    tab.triggerToggle = toggle;
    tab.openEase = Ease::BackOut;
    tab.closeEase = Ease::QuadOut;
    // An empty rectangle carries the icon, so that moving or scaling iconTF leaves the icon's own
    // offset alone.
    tab.iconTF = AddRectangle(toggle, "Lift", Place::Centred(Vec2(0))).Object();
    AddIcon(*tab.iconTF, "Icon", Place::Centred(Vec2(124), {0, -12}), icon);
    return tab;
}

}  // namespace

void AddTopBar(Under parent, GameUI& pager) {
    Image& bar = AddImage(parent, "TopBar", Place::TopBand(150), "kit/top_bar");
    auto& resources = bar.Object().Add<ResourceUI>();
    resources.currencyTxt = AddPurse(bar, "Gold", -250, pager, &GameUI::OnGoldButton);
    resources.gemTxt = AddPurse(bar, "Gem", 250, pager, &GameUI::OnDiamondButton);
}

void AddTabBar(Under parent, GameUI& pager) {
    // Drawn 14 higher than TabBarHeight, so its upper edge laps over a page that leaves just that
    // height free.
    Image& bar = AddImage(parent, "TabBar", Place::BottomBand(TabBarHeight + 14), "kit/tray");
    auto& group = bar.Object().Add<ToggleGroup>();
    // Reads the pager's start page, which must therefore be set before the bar is built. For Home,
    // index 2, the indicator starts at 131.
    const RectPlacement underStart =
        Place::At(Anchor::Bottom, {TabX(pager.startPage), 10}, {150, 14});
    Image& indicator = Kit::Decor(bar, "Indicator", underStart, "kit/rounded", Palette::Gold);
    indicator.borderScale = 0.2f;

    for (int index = 0; index < std::ssize(TabLooks); ++index) {
        PaginationToggle& tab = AddTab(bar, index, group);
        tab.indicatorTF = indicator.Object();
        pager.AddTab(*tab.triggerToggle);
    }
    // The indicator had to exist before the tabs, which refer to it. Moving it to the end draws it
    // over them.
    indicator.Object().MoveToLast();
}
