#pragma once

#include "game/screens/page.h"

inline namespace engine {
class Button;
}

class ScrollingLanguage;
class SwitcherUI;

/// The settings. The switches do their own work; the page only logs it, and the picker's choice.
class SettingPanel : public ReusedPage {
public:
    Ref<Button> m_ButtonClose;
    Ref<SwitcherUI> musicSwitcherUI;
    Ref<SwitcherUI> soundSwitcherUI;
    Ref<ScrollingLanguage> scrollingLanguageUI;

    void OnShow() override;

    void OnCloseButton();
    void OnSoundButton(bool isOn);
    void OnMusicButton(bool isOn);
    void OnChangeLanguage(int langId);

private:
    void OnStart() override;
};
