#pragma once

#include "framework/ui/bars/progress_bar_base.h"

namespace Zentha::Components {

/// A bar with its text twice, under the fill and masked by it, so that the two can differ in
/// colour.
class ProgressTextBar : public ProgressBarBase {
public:
    Ref<Label> txtProgessValueLayer1;
    Ref<Label> txtProgessValueLayer2;  ///< Held over the first while the fill changes its width.

    void Active(bool shown) override;
    void Validate() override;

protected:
    void FillBar(float share) override;
    void SetProgressDisplay() override;

private:
    void OnFrame() override { AlignLayers(); }

    void AlignLayers();
};

}  // namespace Zentha::Components
