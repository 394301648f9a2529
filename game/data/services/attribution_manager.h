#pragma once

#include "engine/services/attribution_client.h"
#include "framework/core/singletons/persistent_component_singleton.h"

/// Reports each launch to the install-attribution service.
class AttributionManager : public PersistentComponentSingleton<AttributionManager> {
private:
    void OnStart() override { AttributionClient::Current().ReportLaunch(); }
};
