#pragma once

#include "framework/ui/widgets/simple_button.h"

namespace Zentha::Demo {

/// The buttons that open the sample panels and trigger the sample tutorials.
class ControlsHUD : public Component {
public:
    Ref<Components::SimpleButton> mBtnPanel1;
    Ref<Components::SimpleButton> mBtnPanel2;
    Ref<Components::SimpleButton> mBtnPanel3;
    Ref<Components::SimpleButton> mBtnPanel4;
    Ref<Components::SimpleButton> mBtnPanel5;
    Ref<Components::SimpleButton> mBtnDataDemo;
    Ref<Components::SimpleButton> mBtnTutorialA;
    Ref<Components::SimpleButton> mBtnTutorialB;

private:
    void OnStart() override;
};

}  // namespace Zentha::Demo
