#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "framework/ui/panels/panel_stack.h"

inline namespace engine {
class Canvas;
class WidgetGroup;
}  // namespace engine

namespace Zentha::Pattern::UI {

/// A panel, and the stack of its own child panels. Showing and hiding span frames, and a subclass
/// adds its effects by overriding `IE_ShowFX` and `IE_HideFX`.
class PanelController : public PanelStack {
public:
    using Callback = std::function<void()>;

    bool useOnce = false;             ///< The object is destroyed after its hide.
    bool enableFXTransition = false;  ///< Runs the effects, and ignores presses meanwhile.
    bool nested = true;               ///< Has a canvas of its own; see `Validate`.
    Ref<Button> btnBack;              ///< Optional; calls `Back`.

    Callback onWillShow;
    Callback onWillHide;
    Callback onDidShow;
    Callback onDidHide;

    /// Called once on every panel that a stack copies, and by the main panel on those under it.
    virtual void Init() {}

    /// Completes a panel that has been built: a nested one gets its canvas.
    virtual void Validate();

    /// These do nothing, and never call back, when the object is already on, or already off.
    virtual void Show(Callback whenShown = {});
    virtual void Hide(Callback whenHidden = {});

    /// Closes the deepest open panel of the parent's stack. A root asks its top panel.
    virtual void Back();

    /// A locked panel stays in its stack, as does the panel in whose stack it is.
    void Lock(bool value) { isLock = value; }
    bool CanPop() const;

    bool IsShowing() const { return isShowing; }
    bool IsTransiting() const { return isTransiting; }
    bool IsLock() const { return isLock; }
    bool IsActiveAndEnabled() const { return IsRunning(); }

    /// Each is added to the object if it is missing.
    WidgetGroup& GetCanvasGroup();
    Canvas& GetCanvas();

protected:
    void OnCreate() override;
    void OnDisable() override;

    virtual Routine IE_ShowFX() { co_return; }
    virtual Routine IE_HideFX() { co_return; }
    virtual void BeforeShowing();
    virtual void AfterShowing();
    virtual void BeforeHiding();
    virtual void AfterHiding();

    void BtnBack_Pressed() { Back(); }

private:
    // These run on while the panel is off, and end quietly when it is destroyed.
    static Routine ShowSequence(Ref<PanelController> panel, Callback whenShown);
    static Routine HideSequence(Ref<PanelController> panel, Callback whenHidden);
    static Routine HideChildren(Ref<PanelController> panel);
    static Routine PlayEffect(Ref<PanelController> panel, Routine effect);

    void SetTransiting(bool value);

    bool isShowing = false;
    bool isTransiting = false;
    bool isLock = false;
};

}  // namespace Zentha::Pattern::UI
