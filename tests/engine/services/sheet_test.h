#pragma once

#include <string_view>

#include "engine/host/input.h"
#include "engine/scene/component.h"
#include "tests/support/engine_test.h"

/// For tests of the local clients that put up a sheet.
class SheetTest : public EngineTest {
protected:
    static bool IsShown(std::string_view name) { return SceneObject::FindNamed(name) != nullptr; }

    /// Presses the middle of a button and lifts; the click lands in the last frame stepped.
    void Tap(std::string_view name) {
        host->Step();
        ASSERT_TRUE(IsShown(name)) << name;
        const Vec2 point = SceneObject::FindNamed(name)->Position();
        InputFeed::Press(point);
        InputFeed::Lift(point);
        host->Step(2);
    }
};
