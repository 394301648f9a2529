#pragma once

#include <optional>
#include <string_view>

#include "framework/demo/demo.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver/finger.h"

/// The demonstration, played by presses.
class DemoTest : public EngineTest {
protected:
    DemoTest() { Launch(); }

    /// Quits, and starts again on the same data folder.
    void Launch() {
        Restart();
        Zentha::Demo::InstallDemo();
        finger.emplace(*host).Wait(0.1);
    }

    /// Taps, and gives animations the time to end.
    void Tap(std::string_view control) {
        finger->Tap(control);
        finger->Wait(0.8);
    }

    template <class T>
    static T& The() {
        return *Ref(SceneObject::FindAnywhere<T>(Search::Everything));
    }

    std::optional<Finger> finger;
};
