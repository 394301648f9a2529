#pragma once

#include "engine/scene/component.h"

/// Puts each copy in the pools below it through its first use at start-up, so that no battle frame
/// pays for creating components and dressing soldiers.
class PoolWarmer : public Component {
    void OnStart() override;
};
