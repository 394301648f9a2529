#pragma once

#include "framework/ui/bars/progress_bar_base.h"

namespace Zentha::Components {

/// A bar with one text: "5/20", a percentage, or the time that is left.
class ProgressBar : public ProgressBarBase {
public:
    Ref<Label> txtProgessValue;  ///< Optional.
    bool isPercent = false;      ///< Goes before the countdown.

    void Active(bool shown) override;
    void Validate() override;

protected:
    void SetProgressDisplay() override { ShowProgress(txtProgessValue, ProgressText()); }

private:
    std::string ProgressText() const;
};

}  // namespace Zentha::Components
