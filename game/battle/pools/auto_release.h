#pragma once

#include "engine/scene/component.h"

/// Hands its object back to the basic pool when the particle effect on it has played out.
class AutoRelease : public Component {
    void OnCreate() override;
};
