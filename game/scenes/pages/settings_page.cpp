#include "game/scenes/pages/settings_page.h"

#include <string>

#include "engine/render/picture.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/home/setting_panel.h"
#include "game/screens/home/switcher_ui.h"

namespace {

/// The whole row is the switch.
SwitcherUI& AddSwitch(Under window, const std::string& title, std::string_view icon, float y) {
    auto& row = AddControl<SwitcherUI>(window, title + "Switch", Place::Centred({780, 170}, {0, y}),
                                       "kit/inset");
    row.pressedScale = 0.98f;
    row.selectedPicture = Picture::Load("kit/toggle_on");
    row.disabledPicture = Picture::Load("kit/toggle_off");
    AddIcon(row, "Icon", Place::At(Anchor::Left, {88, 0}, Vec2(112)), icon);
    Kit::Caption(row, "Title", Place::Fill({168, 20, 350, 20}), title, 60, Colors::White,
                 TextAlign::Left);
    row.stateText = Kit::Caption(row, "State", Place::At(Anchor::Right, {-290, 0}, {120, 70}), {},
                                 44, Palette::Muted, TextAlign::Right);
    row.stateImg = AddIcon(row, "Knob", Place::At(Anchor::Right, {-122, 0}, {180, 96}), {});
    return row;
}

}  // namespace

void BuildSettingsPage(SceneObject& root) {
    auto& page = MakePage<SettingPanel>(root);
    Image& window = Kit::Dialog(root, {900, 590}, "SETTINGS");
    page.musicSwitcherUI = AddSwitch(window, "Music", "icons/music", 84);
    page.soundSwitcherUI = AddSwitch(window, "Sound", "icons/sound", -116);
    page.soundSwitcherUI->isMusicToggle = false;
    page.m_ButtonClose = Kit::CloseButton(window);
    page.m_ButtonClose->Object().SetName("SettingsClose");
}
