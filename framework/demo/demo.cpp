/*
 * Keeps one table of scenes, which serves both to register them and to choose the first to load.
 */
#include "framework/demo/demo.h"

#include <string>

#include "engine/scene/scenes.h"

namespace Zentha::Demo {

std::span<const Lesson> Lessons() {
    // Static, because the returned span points into it.
    static constexpr Lesson lessons[] = {
        {"Panels", "icons/card", BuildPanelsScene},
        {"Data", "icons/gold", BuildDataScene},
        {"Pools", "icons/clock", BuildPoolsScene},
        {"Widgets", "icons/settings", BuildWidgetsScene},
        {"Keys", "icons/info", BuildKeysScene},
    };
    return lessons;
}

void InstallDemo() {
    for (const Lesson& lesson : Lessons()) Scenes::Register(std::string(lesson.name), lesson.build);
    // Found by name, so scenes registered earlier do not shift the choice.
    Scenes::Load(Scenes::IndexOf(Lessons().front().name));
}

}  // namespace Zentha::Demo
