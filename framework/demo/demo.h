#pragma once

#include <span>
#include <string_view>

/// The framework's demonstration: five small scenes, each built by one file in scenes/. The
/// components that they show lie in the folders beside it.
namespace Zentha::Demo {

/// One scene, and its tab.
struct Lesson {
    std::string_view name;
    std::string_view icon;
    void (*build)();
};

std::span<const Lesson> Lessons();

/// Registers the scenes and loads the first.
void InstallDemo();

void BuildPanelsScene();
void BuildDataScene();
void BuildPoolsScene();
void BuildWidgetsScene();
void BuildKeysScene();

}  // namespace Zentha::Demo
