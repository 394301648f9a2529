#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

/// The base of the bars on the upgrade and hero pages.
class BaseProgress : public Component {
public:
    /// Raised by every update that finds the bar full.
    Event<> CompletedEvent;

    virtual void UpdateProgress(int value, int maxValue) {
        if (value >= maxValue) CompletedEvent.Raise();
    }
};
