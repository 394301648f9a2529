#pragma once

#include <memory>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/services/service_client.h"

inline namespace engine {

/// Keeps track of the install.
class AttributionClient : public ServiceClient<AttributionClient> {
public:
    /// The local client notes the first launch in the save, and tells nobody.
    static std::unique_ptr<AttributionClient> MakeLocal();

    /// Call at every launch.
    virtual void ReportLaunch() = 0;

    /// When the first launch was reported, in UTC.
    virtual std::optional<Moment> FirstLaunch() const = 0;
};

}  // namespace engine
