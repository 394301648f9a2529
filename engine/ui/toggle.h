#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/control.h"

inline namespace engine {

class ToggleGroup;

/// A switch that a click flips. It starts off.
class Toggle : public Control {
public:
    Event<bool> changed;

    /// Optional objects that are active only while it is on, and only while it is off.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    bool IsOn() const { return on; }

    /// Raises `changed` if the state differs, after the rest of its group has gone off.
    void SetOn(bool value) { Switch(value, true); }
    void SetOnQuietly(bool value) { Switch(value, false); }

    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Switch(bool value, bool tell);
    void JoinGroup();
    void ShowMarks();

    Ref<ToggleGroup> group;
    bool on = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch the toggle that is on off.
    bool allowsNone = false;

    /// The toggle that is on, or null.
    Toggle* Chosen() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

}  // namespace engine
