#pragma once

#include "engine/scene/component.h"

namespace Zentha::Components {

/// A frame after it starts, keeps its object across scene loads, or destroys it if it is childless.
class DontDestroyObject : public Component {
private:
    void OnStart() override { StartRoutine(Decide()); }

    Routine Decide() {
        co_await NextFrame();
        if (Object().Children().empty()) {
            Object().Destroy();
        } else {
            Object().KeepAcrossScenes();
        }
    }
};

}  // namespace Zentha::Components
