#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/simple_panels/animated_panel.h"

namespace Dud::Core::UI {

/// A dialog with a yes-or-no answer. Its static operations do nothing while there is none.
class AlertPanel : public AnimatedPanel {
public:
    using Answer = std::function<void(bool ok)>;

    /// The one created last.
    static inline Ref<AlertPanel> instance;

    Ref<Button> okButton;
    Ref<Button> okButtonWithoutCancel;
    Ref<Button> cancelButton;
    Ref<SceneObject> headerSceneObject;
    Ref<SceneObject> blocker;
    Ref<Label> headerLabel;
    Ref<Label> textLabel;
    Ref<Label> okTextLabel;
    Ref<Label> cancelTextLabel;

    /// Without a header, and the only form that puts up the blocker.
    static void Show(std::string_view text, Answer onFinish, bool showCancelButton = true);
    static void Show(std::string_view header, std::string_view text, Answer onFinish,
                     bool showCancelButton = true);

    /// Offers "YES" and "NO". An empty header is left out.
    static void ShowWithShop(std::string_view header, std::string_view text, Answer onFinish,
                             bool showCancelButton = true);

    void Ok() { Close(true); }
    void Cancel() { Close(false); }

private:
    void OnCreate() override { instance = this; }

    void SetHeader(std::string_view header, bool shown);
    void SetButtons(std::string_view ok, std::string_view cancel, bool showCancelButton);
    void Ask(std::string_view text, Answer onFinish);
    void Close(bool ok);

    Answer finishCallback;
};

}  // namespace Dud::Core::UI
