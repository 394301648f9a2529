/*
 * Keeps the moment of the first launch in a save store of its own, where ReportLaunch writes it
 * and FirstLaunch reads it.
 */
#include "engine/scene/local_time.h"
#include "engine/services/attribution_client.h"
#include "engine/storage/save_store.h"

inline namespace engine {
namespace {

class LocalAttribution final : public AttributionClient {
public:
    void ReportLaunch() override {
        // Only an empty record is filled, so later launches leave the first moment as it was.
        if (!FirstLaunch()) record.Set(FirstLaunchKey, UtcNow());
    }

    std::optional<Moment> FirstLaunch() const override {
        return record.Find<Moment>(FirstLaunchKey);
    }

private:
    static constexpr std::string_view FirstLaunchKey = "firstLaunch";

    SaveStore record = SaveStore::Named("attribution");
};

}  // namespace

std::unique_ptr<AttributionClient> AttributionClient::MakeLocal() {
    return std::make_unique<LocalAttribution>();
}

}  // namespace engine
