/*
 * Keeps a toggle's state, its marks and its group in step. Clicks and setters end in Switch, and a
 * toggle that is on goes off when it joins a group that already has one on.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

inline namespace engine {

void Toggle::SetGroup(ToggleGroup* value) {
    if (group) std::erase(group->members, this);
    group = value;
    JoinGroup();
}

void Toggle::OnClick(const PointerEvent&) {
    const bool mustStayOn = on && group && !group->allowsNone;
    if (IsUsable() && !mustStayOn) SetOn(!on);
}

void Toggle::OnEnable() {
    JoinGroup();  // A copy of a member is not yet known to the group.
    ShowMarks();
}

void Toggle::Switch(bool value, bool tell) {
    if (on == value) return;
    // The other toggle goes off first, so its listeners do not find two on. Switching off looks
    // for no other, which ends the recursion.
    if (Toggle* previous = value && group ? group->Chosen() : nullptr)
        previous->Switch(false, tell);
    on = value;
    ShowMarks();
    if (tell) changed.Raise(value);
}

void Toggle::JoinGroup() {
    if (!group || std::ranges::count(group->members, Ref<Toggle>(this)) > 0) return;
    // Done before joining, so that Chosen cannot find this toggle itself.
    if (on && group->Chosen()) SetOn(false);
    std::erase(group->members, nullptr);
    group->members.emplace_back(this);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

Toggle* ToggleGroup::Chosen() const {
    for (const Ref<Toggle>& member : members) {
        if (member && member->IsOn()) return member.Get();
    }
    return nullptr;
}

}  // namespace engine
