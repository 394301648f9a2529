#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Zentha::Pattern::UI {

class PanelController;

/// A stack of panels whose top is the current one. Its root hears of every show and hide below it.
class PanelStack : public Component {
public:
    /// The stack that this one lives in; none for a root. Pushing a panel sets it.
    Ref<PanelStack> mParentPanel;

    PanelController* TopPanel() const;
    int StackCount() const { return static_cast<int>(Stacked().size()); }

    /// The place in the parent's stack from its top, which is 0; the parent's count when absent.
    int Index() const;

    /// The same from the bottom, which is 1; 0 when absent.
    int PanelOrder() const;

    PanelStack& GetRootPanel();

    /// The deepest open panel below this stack, or the stack itself when it is empty.
    PanelStack& GetHighestPanel();

    /// Hides the top and shows `panel` in its place; over a locked top it is `PushPanelToTop`.
    /// With `keepCurrentInStack` a later pop shows the old top again.
    virtual void PushPanel(PanelController* panel, bool keepCurrentInStack,
                           bool onlyInactivePanel = true, bool sameTimePopAndPush = true);

    /// Shows `panel` over the top, which stays shown.
    virtual void PushPanelToTop(PanelController* panel);

    /// These two also take a template (see `CreatePanel`), and give the panel that was pushed.
    template <std::derived_from<PanelController> T>
    Ref<T> PushPanel(Ref<T>& panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                     bool sameTimePopAndPush = true) {
        const Ref<T> live = CreatePanel(panel);
        PushPanel(live.Get(), keepCurrentInStack, onlyInactivePanel, sameTimePopAndPush);
        return live;
    }

    template <std::derived_from<PanelController> T>
    Ref<T> PushPanelToTop(Ref<T>& panel) {
        const Ref<T> live = CreatePanel(panel);
        PushPanelToTop(live.Get());
        return live;
    }

    /// Hides the top, unless it is locked, and shows the panel under it.
    virtual void PopPanel(bool actionSameTime = true);

    /// Closes the deepest open panel below this stack.
    virtual void PopChildrenThenParent();

    // Locked panels keep their places through all of these.

    virtual void PopAllPanels();
    virtual void PopAllThenPush(PanelController* panel);
    virtual void PopTillOneLeft();
    /// Pops `panel` and all above it.
    virtual void PopTillNoPanel(PanelController* panel);
    /// Pops all above `panel`.
    virtual void PopTillPanel(PanelController* panel);

protected:
    void OnCreate() override;

    /// These pass the news on to the parent stack.
    virtual void OnAnyChildHide(PanelController* panel);
    virtual void OnAnyChildShow(PanelController* panel);

    /// The live panel for a reference. A one-time-use panel is copied every time; any other
    /// template is copied once, and `panel` then refers to the copy.
    template <std::derived_from<PanelController> T>
    Ref<T> CreatePanel(Ref<T>& panel) {
        if (!panel) return nullptr;
        const Ref<T> live = static_cast<T&>(LivePanelFor(*panel));
        if (!panel->useOnce) panel = live;
        return live;
    }

    /// The panel itself, or for a one-time-use panel its last copy while that exists.
    template <std::derived_from<PanelController> T>
    Ref<T> GetCachedPanel(const Ref<T>& original) const {
        if (!original || !original->useOnce) return original;
        return dynamic_cast<T*>(LastCopyOf(*original));
    }

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    /// The bottom first. Panels that were destroyed while stacked are gone from it.
    const std::vector<Ref<PanelController>>& Stacked() const;

    /// Removes the top without hiding it.
    Ref<PanelController> TakeTop();

private:
    /// The place from the bottom, which is 0; -1 when absent.
    int PlaceOf(const PanelStack* panel) const;

    void Replace(Ref<PanelController> old, Ref<PanelController> panel, bool keepOld);
    void RevealTop();

    /// A panel that came back to the top during its hide could not be shown then. It may have been
    /// pushed on another stack meanwhile.
    void RevealIfTop(const Ref<PanelController>& hidden);

    void TellHidden(const Ref<PanelController>& panel);

    /// Hides all but the lowest `count` panels, and gives the last one that it came to.
    Ref<PanelController> HideDownTo(int count);

    PanelController& LivePanelFor(PanelController& panel);
    PanelController* LastCopyOf(const PanelController& original) const;

    mutable std::vector<Ref<PanelController>> panelStack;
    std::map<int, Ref<PanelController>> cachedOnceUsePanels;
};

}  // namespace Zentha::Pattern::UI
