/*
 * Logs selection changes and runs a test skill command on the selected hero.
 */
#include "game/screens/overlay/hero_monitor_panel.h"

#include "engine/base/log.h"
#include "game/battle/skills/skill_command.h"
#include "game/battle/units/hero.h"
#include "game/screens/overlay/selectable_switcher.h"

void HeroMonitorPanel::OnCreate() {
    selectableSwitcher->SelectionChangeEvent.Add(
        this, [] { Log::Info("Hero change =================================== "); });
}

void HeroMonitorPanel::ActiveSkill() {
    // The cast gives null both for an empty selection and for one of another type, so either is
    // passed over.
    if (auto* hero = dynamic_cast<Hero*>(selectableSwitcher->Selection())) {
        TestSkillCommand(*hero).Execute();
    }
}
