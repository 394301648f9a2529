#pragma once

#include "framework/core/events/event_dispatcher.h"

namespace Zentha::Demo {

/// A tooltip tutorial was completed.
struct FinishedTutorialEvent : Common::BaseEvent {
    explicit FinishedTutorialEvent(int id) : id(id) {}

    int id;
};

/// Asks for a tutorial to be triggered.
struct TriggerTutorialEvent : Common::BaseEvent {
    explicit TriggerTutorialEvent(int id) : id(id) {}

    int id;
};

}  // namespace Zentha::Demo
