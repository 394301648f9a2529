#pragma once

#include <array>

#include "engine/ui/input_field.h"
#include "framework/core/diagnostics/fps_counter.h"
#include "framework/demo/data/example_game_data.h"
#include "framework/ui/bars/progress_bar.h"
#include "framework/ui/panels/panel_controller.h"
#include "framework/ui/widgets/custom_toggle_slider.h"
#include "framework/ui/widgets/custom_toggle_tab.h"
#include "framework/ui/widgets/simple_button.h"

namespace Zentha::Demo {

/// A panel whose controls are kept in `DemoGroup3`. It loads them whenever it is shown.
class DemoDataPanel : public Pattern::UI::PanelController {
public:
    Ref<Label> mTxtFPS;
    Ref<Components::CustomToggleSlider> mTogSlider;
    Ref<Components::CustomToggleTab> mTab1, mTab2, mTab3, mTab4;
    Ref<Components::JustButton> mBtnSave;
    Ref<Components::SimpleRichTextButton> mBtnLoad;
    Ref<Components::ProgressBar> mProgressBar;
    Ref<InputField> mInputFiled;

    static Ref<ExampleGameData> GetGameData() { return ExampleGameData::Instance(); }

    void LoadData();

    /// Into the data items only. They reach the disk when their manager saves.
    void SaveData();

private:
    void OnStart() override;
    void OnEnable() override { LoadData(); }
    void OnFrame() override;

    auto Tabs() const { return std::array{mTab1, mTab2, mTab3, mTab4}; }

    Common::FPSCounter fpsCounter;
    float time = 0;
};

}  // namespace Zentha::Demo
