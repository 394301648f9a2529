/*
 * Builds the settings dialog as three equal rows: two switches and a language wheel. The row
 * helpers create the controls and fill in their references, and the page builder then stores those
 * controls in the page and connects the wheel to it. Pictures for both states of a switch are
 * loaded here, but the choice between them is left to the switch.
 */
#include "game/scenes/pages/settings_page.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/ui/snap_scroller.h"
#include "game/scenes/kit/dialogs.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/home/scrolling_language.h"
#include "game/screens/home/setting_panel.h"
#include "game/screens/home/switcher_ui.h"

namespace {

// Each entry becomes one caption on the wheel, in this order.
constexpr std::array Languages{"English"};

// Rows are 170 tall and 196 apart, which leaves 26 between them: row 0 is at -210, row 1 at -406
// and row 2 at -602.
RectPlacement RowPlace(int row) {
    return Place::At(Anchor::Top, {0, -210 - 196.0f * static_cast<float>(row)}, {780, 170});
}

void AddRowTitle(Under row, std::string_view title, std::string_view icon) {
    AddIcon(row, "Icon", Place::At(Anchor::Left, {88, 0}, Vec2(112)), icon);
    // The side margins of 168 and 320 leave 292 of the row's 780 for the title, between the icon
    // and the control on the right.
    Kit::Caption(row, "Title", Place::Fill({168, 20, 320, 20}), title, 60, Colors::White,
                 TextAlign::Left);
}

/// The whole row is the switch.
SwitcherUI& AddSwitch(Under window, int row, const std::string& title, std::string_view icon) {
    auto& toggle = AddControl<SwitcherUI>(window, title + "Switch", RowPlace(row), "kit/inset");
    toggle.pressedScale = 0.98f;
    toggle.selectedPicture = Picture::Load("kit/toggle_on");
    toggle.disabledPicture = Picture::Load("kit/toggle_off");
    AddRowTitle(toggle, title, icon);
    toggle.stateText = Kit::Caption(toggle, "State", Place::At(Anchor::Right, {-290, 0}, {120, 70}),
                                    {}, 44, Palette::Muted, TextAlign::Right);
    // The knob has no picture yet, just as the state label has no text.
    toggle.stateImg = AddIcon(toggle, "Knob", Place::At(Anchor::Right, {-122, 0}, {180, 96}), {});
    return toggle;
}

ScrollingLanguage& AddLanguagePicker(Under window, int row) {
    Image& well = Kit::Decor(window, "Language", RowPlace(row), "kit/inset");
    AddRowTitle(well, "Language", "icons/language");
    const RectPlacement wheelPlace = Place::At(Anchor::Right, {-162, 0}, {260, fingerSize});
    Kit::Plate(well, "Drum", wheelPlace, Palette::Ink.WithAlpha(0.6f));
    ScrollView& wheel = AddScrollView(well, "LanguageWheel", wheelPlace);
    for (const char* language : Languages) {
        Kit::Caption(*wheel.content, language, Place::Fill(), language, 48, Palette::Muted);
    }

    auto& picker = well.Object().Add<ScrollingLanguage>();
    // Despite their names, these fields hold the language wheel. The scroller must be set before
    // this returns, since the page builder reaches through it to bind focusChanged.
    picker.yearsScrollingPanel = wheel.content->Object();
    picker.yearsVerticalScroller = wheel.Object().Add<SnapScroller>();
    picker.yearsVerticalScroller->scrollView = wheel;
    return picker;
}

}  // namespace

void BuildSettingsPage(SceneObject& root) {
    auto& page = MakePage<SettingPanel>(root);
    Image& window = Kit::Dialog(root, {900, 780}, "SETTINGS").window;
    page.musicSwitcherUI = AddSwitch(window, 0, "Music", "icons/music");
    page.soundSwitcherUI = AddSwitch(window, 1, "Sound", "icons/sound");
    // Only this row changes the flag. The music row keeps the default.
    page.soundSwitcherUI->isMusicToggle = false;
    page.scrollingLanguageUI = AddLanguagePicker(window, 2);
    page.scrollingLanguageUI->yearsVerticalScroller->focusChanged.Bind(
        page, &SettingPanel::OnChangeLanguage);
    page.m_ButtonClose = Kit::CloseButton(window, "SettingsClose");
}
