#include "engine/base/json.h"

#include "engine/base/error.h"

inline namespace engine {
namespace {

// Copying a document recurses, so one nested without limit could exhaust the stack.
constexpr int DeepestNesting = 200;

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++at;
        } else if (c == '[' || c == '{') {
            if (++depth > DeepestNesting) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (IsTooDeep(text)) throw Error("Malformed JSON: nested deeper than {}", DeepestNesting);
    try {
        return Json::parse(text);
    } catch (const Json::exception& problem) {
        throw Error("Malformed JSON: {}", problem.what());
    }
}

std::optional<Json> TryParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace engine
