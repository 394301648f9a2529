#pragma once

#include <gmock/gmock.h>

#include "engine/ui/build.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver/finger.h"

/// A canvas of 1080 by 1920 units on a screen of half as many pixels, and a finger.
class InterfaceTest : public EngineTest {
protected:
    static Vec2 CentreOf(const Widget& widget) { return widget.Rect().ScreenArea().Centre(); }

    /// A button whose clicks are counted in `clicks`.
    Button& AddCountedButton(Under parent, const RectPlacement& placement) {
        Button& button = AddButton(parent, "Button", placement);
        button.clicked.Add([this] { ++clicks; });
        return button;
    }

    Canvas& canvas = CreateCanvas("Canvas");
    Finger finger{*host};
    const Vec2 middle{270, 480};
    int clicks = 0;
};

inline testing::Matcher<Vec2> IsAt(float x, float y, float tolerance = 0.01f) {
    using testing::FloatNear;
    return testing::ResultOf([](Vec2 v) { return std::pair(v.x, v.y); },
                             testing::Pair(FloatNear(x, tolerance), FloatNear(y, tolerance)));
}
