/*
 * Wires the close button once and, while the page is open, listens to its two switches and logs
 * what they report. The switch listeners go on at each OnShow and come off in OnCloseButton, by
 * owner, so no listener ids need keeping.
 */
#include "game/screens/home/setting_panel.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/screens/home/switcher_ui.h"
#include "game/screens/ui_manager.h"

void SettingPanel::OnStart() {
    UIManager::AddClickEvent(*m_ButtonClose, [this] { OnCloseButton(); });
}

void SettingPanel::OnShow() {
    ReusedPage::OnShow();
    soundSwitcherUI->changed.Add(this, &SettingPanel::OnSoundButton);
    musicSwitcherUI->changed.Add(this, &SettingPanel::OnMusicButton);
}

void SettingPanel::OnCloseButton() {
    UIManager::Instance()->ClosePanel();
    soundSwitcherUI->changed.RemoveOwnedBy(this);
    musicSwitcherUI->changed.RemoveOwnedBy(this);
}

void SettingPanel::OnSoundButton(bool isOn) { Log::Info("Sound = " + ToText(isOn)); }

void SettingPanel::OnMusicButton(bool isOn) { Log::Info("Music = " + ToText(isOn)); }

void SettingPanel::OnChangeLanguage(int langId) {
    Log::Info("lang changed to = " + ToText(langId));
}
