/*
 * Keeps unsent analytics events as a JSON list under one preference key. `Merge` is the step that
 * `Write` and `Take` share: it reads the stored list, moves the events held in memory behind it
 * and empties the memory. Its result is then the only full copy, which `Write` stores and `Take`
 * hands out.
 */
#include "framework/services/cloud/failed_events.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/base/json.h"
#include "engine/storage/preferences.h"
#include "framework/core/serialization/json_helper.h"
#include "framework/data/savers/reserved_keys.h"

namespace Zentha::Service::ZCloud {

constexpr std::string_view Key = Pattern::Data::ReservedKeys::FailedEvents;

static void to_json(Json& json, const AnalyticEvent& event) {
    json["name"] = event.name;
    json["paramNames"] = event.paramNames;
    json["paramValuesStr"] = event.paramValuesStr;
    json["paramValuesNum"] = event.paramValuesNum;
}

static void from_json(const Json& json, AnalyticEvent& event) {
    json.at("name").get_to(event.name);
    json.at("paramNames").get_to(event.paramNames);
    json.at("paramValuesStr").get_to(event.paramValuesStr);
    // A number that is not finite is written as null, which must not cost the whole queue.
    for (const Json& number : json.at("paramValuesNum")) {
        // A stored [1.5, null] is read as 1.5 and NaN, so later values keep their positions beside
        // the names.
        event.paramValuesNum.push_back(number.is_null() ? std::numeric_limits<float>::quiet_NaN()
                                                        : number.get<float>());
    }
}

void FailedEvents::Write() { Preferences::SetText(Key, Common::JsonHelper::ListToJson(Merge())); }

std::vector<AnalyticEvent> FailedEvents::Take() {
    std::vector<AnalyticEvent> events = Merge();
    // The store is emptied before the caller sees the events, so one that cannot be sent must be
    // added again.
    Preferences::SetText(Key, "[]");
    return events;
}

std::vector<AnalyticEvent> FailedEvents::Merge() {
    auto events = Common::JsonHelper::GetJsonList<AnalyticEvent>(Preferences::GetText(Key))
                      .value_or(std::vector<AnalyticEvent>());
    std::ranges::move(unwritten, std::back_inserter(events));
    // Moving leaves hollow events behind, which the next merge would append without this.
    unwritten.clear();
    return events;
}

}  // namespace Zentha::Service::ZCloud
