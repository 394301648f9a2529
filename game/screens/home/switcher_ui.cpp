/*
 * Keeps a toggle, its label and picture, and the audio manager's music or effects setting in
 * agreement. Init reads the setting into the toggle; while the component is enabled, the changed
 * event carries each flip through OnChangeState back to the audio manager.
 */
#include "game/screens/home/switcher_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/audio/audio_manager.h"

using Utilities::Components::AudioManager;

void SwitcherUI::Init() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    SetOnQuietly(isMusicToggle ? audio->EnabledMusic() : audio->EnabledSFX());
    // The quiet set raises no event, so the label and picture have to be drawn here.
    ShowState(IsOn());
}

void SwitcherUI::OnEnable() {
    Toggle::OnEnable();
    changed.Add(this, &SwitcherUI::OnChangeState);
}

void SwitcherUI::OnDisable() {
    Toggle::OnDisable();
    changed.RemoveOwnedBy(this);
}

void SwitcherUI::OnChangeState(bool isOn) {
    ShowState(isOn);
    if (isMusicToggle) {
        AudioManager::Instance()->EnableMusic(isOn);
    } else {
        AudioManager::Instance()->EnableSFX(isOn);
    }
    // Last, so that switching the effects on is heard and switching them off is not.
    AudioManager::TryPlaySFX("button", 1);
}

void SwitcherUI::ShowState(bool isOn) {
    stateText->SetText(isOn ? ON : OFF);
    stateImg->picture = isOn ? selectedPicture : disabledPicture;
}
