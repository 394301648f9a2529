#pragma once

#include "engine/base/event.h"
#include "engine/ui/control.h"

inline namespace engine {

/// Raises `clicked` when a finger presses it and lifts on it.
class Button : public Control {
public:
    Event<> clicked;

    void OnClick(const PointerEvent& /*event*/) override {
        if (IsUsable()) clicked.Raise();
    }
};

}  // namespace engine
