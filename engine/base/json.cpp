#include "engine/base/json.h"

#include "engine/base/error.h"

inline namespace engine {

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& problem) {
        throw Error("Malformed JSON: {}", problem.what());
    }
}

std::optional<Json> TryParseJson(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace engine
