/*
 * Moves values between the panel's controls and the saved items of `DemoGroup3`. Loading writes
 * the items into the controls, and saving writes the controls back into the items. In between,
 * each frame moves the bar on from a running time, which loading sets to the value the bar then
 * reports. The game data needs its `Init` before the panel is first enabled, since enabling loads.
 */
#include "framework/demo/data/demo_data_panel.h"

#include <algorithm>
#include <cmath>

namespace Zentha::Demo {
namespace {

// The value runs on past the maximum, to show a bar that is more than full.
constexpr float barMaximum = 20;
constexpr float barPeriod = 30;

DemoGroup3& Saved() {
    const auto& group = DemoDataPanel::GetGameData()->dataGroup3;
    if (!group) throw Error("The data panel is used before its data is loaded");
    return *group;
}

}  // namespace

void DemoDataPanel::LoadData() {
    const DemoGroup3& saved = Saved();
    mTogSlider->SetOn(saved.toggleIsOn->Value());
    mInputFiled->SetText(saved.inputFieldText->Value());
    mProgressBar->SetValue(saved.progressBarValue->Value());
    time = mProgressBar->Value();
    const int tab = saved.tabIndex->Value();
    // Saved tabs count from 1, so 3 turns on element 2. A value outside 1 to 4, such as 0, leaves
    // the tabs as they are.
    if (tab >= 1 && tab <= std::ssize(Tabs())) At(Tabs(), tab - 1)->SetOn(true);
}

void DemoDataPanel::SaveData() {
    DemoGroup3& saved = Saved();
    saved.toggleIsOn->SetValue(mTogSlider->IsOn());
    saved.inputFieldText->SetValue(mInputFiled->Text());
    saved.progressBarValue->SetValue(mProgressBar->Value());
    const auto tabs = Tabs();
    const auto chosen = std::ranges::find_if(tabs, [](const auto& tab) { return tab->IsOn(); });
    // With no tab on, the item keeps its earlier index.
    if (chosen != tabs.end()) saved.tabIndex->SetValue(static_cast<int>(chosen - tabs.begin()) + 1);
}

void DemoDataPanel::OnStart() {
    mProgressBar->SetMax(barMaximum);
    mBtnSave->clicked.Add(this, &DemoDataPanel::SaveData);
    mBtnLoad->clicked.Add(this, &DemoDataPanel::LoadData);
}

void DemoDataPanel::OnFrame() {
    time += Clock::Delta();
    // The remainder makes the bar start over: a time of 47 shows 17.
    mProgressBar->SetValue(std::fmod(time, barPeriod));
    fpsCounter.Update(Clock::Delta());
    if (fpsCounter.Updated()) mTxtFPS->SetNumber(fpsCounter.Fps());
}

}  // namespace Zentha::Demo
