#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Zentha::Components {

/// What both progress bars are made of: a fill and texts that follow a value, a maximum and a rank.
class ProgressBarBase : public Component {
public:
    Ref<Image> imgBackground;
    Ref<Image> imgProgressValue;
    Ref<Label> txtRank;  ///< Optional.

    /// Resizes the fill's rectangle, up to `BarSize`, instead of setting its image's fill.
    bool fillByBarWidth = false;
    float mWidthOffset = 0;
    float minFillRatio = 0;  ///< The least that a positive value shows.
    float maxFillRatio = 1;  ///< What the maximum shows.
    bool isTimeCountdown = false;

    /// A value beyond the maximum fills beyond 1.
    float FillAmount() const { return fill; }
    virtual void SetFillAmount(float share);

    float Value() const { return value; }
    virtual void SetValue(float newValue);

    /// A negative maximum or rank hides its text.
    float Max() const { return max; }
    virtual void SetMax(float newMax);
    int Rank() const { return rank; }
    virtual void SetRank(int newRank);

    /// Shows or hides all of the bar's parts.
    virtual void Active(bool shown);

    Vec2 BarSize() const { return imgBackground->Rect().Size() - Vec2(mWidthOffset, 0); }

    /// For a builder: finds the parts that are not set among the children, and applies the fill.
    virtual void Validate();

protected:
    virtual void FillBar(float share);
    virtual void SetProgressDisplay() = 0;
    virtual void SetRankDisplay();

    std::string CountdownText() const;
    std::string RatioText() const;

    /// Passes over a missing label.
    void ShowProgress(const Ref<Label>& label, std::string_view text) const;
    static void ShowPart(const Ref<Component>& part, bool shown);

private:
    void Refill() { SetFillAmount(max > 0 ? value / max : 0); }

    float value = -1;
    float max = -1;
    float fill = 0;
    int rank = -1;
};

}  // namespace Zentha::Components
