#pragma once

#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

/// Has its object spring from nothing to its size each time it is switched on, in real time.
class PopInEffect : public Component {
public:
    float delay = 0;
    Event<> popped;  ///< When the delay is over.

private:
    void OnEnable() override;
    void OnDisable() override { growth->Kill(); }

    Transient<Tween> growth;
};
