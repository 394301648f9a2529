/*
 * Gives a tab its on or off look. Each change of state runs Refresh, which switches contents and
 * picture at once and then glides the rest from the look worn now to the one wanted. Wear both
 * applies a look and records it, so a change in the middle of a glide carries on from the sizes
 * and colours reached. A tab that is on also sends its group's highlight to its own rectangle.
 */
#include "framework/ui/widgets/custom_toggle_tab.h"

#include "framework/ui/widgets/custom_toggle_group.h"

namespace Zentha::Components {

void CustomToggleTab::OnClick(const PointerEvent& event) {
    if (!isLocked) return Toggle::OnClick(event);
    if (OnClickOnLock) OnClickOnLock();
}

void CustomToggleTab::OnEnable() {
    Toggle::OnEnable();
    listener = changed.Add(this, [this] { Refresh(tweenTime); });
    // A duration of 0 puts the look on at once, so an enabled tab does not glide out of an
    // outdated one.
    Refresh(0);
}

void CustomToggleTab::OnDisable() {
    Toggle::OnDisable();
    changed.Remove(listener);
}

void CustomToggleTab::Refresh(float seconds) {
    SwitchContents();
    // The old glide has to end first, or two tweens would write the look in turn.
    glide->Kill();
    if (seconds > 0) {
        const auto blend = [this, from = worn, to = WantedLook()](float t) {
            // The last step wears the wanted look itself, free of rounding from the interpolation.
            if (t == 1) return Wear(to);
            Wear({Lerp(from.size, to.size, t), Lerp(from.background, to.background, t),
                  Lerp(from.text, to.text, t), Lerp(from.fontSize, to.fontSize, t)});
        };
        *glide = Tween::Progress(*this, seconds, blend).With(Ease::CubicOut);
    } else {
        Wear(WantedLook());
    }
    auto* tabs = dynamic_cast<CustomToggleGroup*>(Group());
    // The tab being left skips this, so it does not compete for the highlight.
    if (tabs && IsOn()) tabs->SetTarget(Rect(), tweenTime);
}

void CustomToggleTab::SwitchContents() {
    for (const Ref<Rectangle>& content : contentsInActive) content->Object().SetActive(IsOn());
    for (const Ref<Rectangle>& content : contentsInDeactive) content->Object().SetActive(!IsOn());
    if (!enableBgSpriteSwitch) return;
    Tween::KillAllOf(*imgBackground);
    imgBackground->picture = IsOn() ? sptActiveBackground : sptInactiveBackground;
}

CustomToggleTab::Look CustomToggleTab::WantedLook() const {
    if (IsOn()) return {sizeActive, colorActiveBackground, colorActiveText, fontSizeActive};
    return {sizeDeactive, colorInactiveBackground, colorInactiveText, fontSizeInactive};
}

void CustomToggleTab::Wear(const Look& look) {
    worn = look;
    if (enableSizeSwitch) Rect().SetSizeDelta(look.size);
    if (enableBgColorSwitch) imgBackground->color = look.background;
    const auto restyle = [&](Label& label) {
        if (enableTextColorSwitch) label.color = look.text;
        if (enableFontSizeSwitch) label.format.size = look.fontSize;
    };
    if (txtLabel) restyle(*txtLabel);
    for (const Ref<Label>& label : additionalLabels) restyle(*label);
}

}  // namespace Zentha::Components
