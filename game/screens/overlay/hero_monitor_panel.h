#pragma once

#include "engine/scene/component.h"

class SelectableSwitcher;

/// A developer's aid: it logs the selection's changes and can charge a hero's skill.
class HeroMonitorPanel : public Component {
public:
    Ref<SelectableSwitcher> selectableSwitcher;

    /// One point of charge, if the selection is a hero itself rather than its handle.
    void ActiveSkill();

private:
    void OnCreate() override;
};
