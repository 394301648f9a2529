#include "framework/ui/simple_panels/alert_panel.h"

#include <utility>

namespace Dud::Core::UI {

void AlertPanel::Show(std::string_view text, Answer onFinish, bool showCancelButton) {
    if (!instance) return;
    instance->SetHeader({}, false);
    instance->SetButtons("OK", "Cancel", showCancelButton);
    instance->blocker->SetActive(true);
    instance->Ask(text, std::move(onFinish));
}

void AlertPanel::Show(std::string_view header, std::string_view text, Answer onFinish,
                      bool showCancelButton) {
    if (!instance) return;
    instance->SetHeader(header, true);
    instance->SetButtons("OK", "Cancel", showCancelButton);
    instance->Ask(text, std::move(onFinish));
}

void AlertPanel::ShowWithShop(std::string_view header, std::string_view text, Answer onFinish,
                              bool showCancelButton) {
    if (!instance) return;
    instance->SetHeader(header, !header.empty());
    instance->SetButtons("YES", "NO", showCancelButton);
    instance->Ask(text, std::move(onFinish));
}

void AlertPanel::SetHeader(std::string_view header, bool shown) {
    headerSceneObject->SetActive(shown);
    headerLabel->SetText(header);
}

void AlertPanel::SetButtons(std::string_view ok, std::string_view cancel, bool showCancelButton) {
    okButton->Object().SetActive(showCancelButton);
    cancelButton->Object().SetActive(showCancelButton);
    okButtonWithoutCancel->Object().SetActive(!showCancelButton);
    okTextLabel->SetText(ok);
    cancelTextLabel->SetText(cancel);
}

void AlertPanel::Ask(std::string_view text, Answer onFinish) {
    textLabel->SetText(text);
    finishCallback = std::move(onFinish);
    show();
}

void AlertPanel::Close(bool ok) {
    // A copy, since the answer may replace itself.
    if (const Answer answer = finishCallback) answer(ok);
    blocker->SetActive(false);
    hide();
}

}  // namespace Dud::Core::UI
