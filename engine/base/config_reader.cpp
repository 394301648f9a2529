/*
 * Parses a JSON document and hands out readers, each a light view of one value: a pointer into the
 * parsed tree, the file name and the path used in messages. A typed read walks down through Field
 * and Element, and whatever does not fit ends in Refuse, which throws. Field also notes every name
 * it is asked for, so RefuseUnknownFields must run after the read that fills that list. Readers
 * own no JSON, so none may outlive the tree it points into.
 */
#include "engine/base/config_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

inline namespace engine {
namespace {

// A null pointer means that the field is missing, whereas a JSON null is a value and prints as
// "null".
std::string DescribeFound(const Json* json) {
    if (!json) return "nothing";
    if (json->is_object()) return "a record";
    if (json->is_array()) return fmt::format("a list of {}", json->size());
    return ToJsonText(*json);
}

const Json* FindField(const Json* record, std::string_view name) {
    if (!record || !record->is_object()) return nullptr;
    const auto field = record->find(std::string(name));
    return field == record->end() ? nullptr : &*field;
}

[[noreturn]] void Refuse(std::string_view file, std::string_view path, std::string_view flaw) {
    throw Error("{}: {}{}{}", file, path, path.empty() ? "" : ": ", flaw);
}

/// The parser would let the later of two equal names win without a word.
Json ParseRefusingRepeats(std::string_view text, std::string_view file) {
    // One set of names for each open record, the innermost last. A name may thus recur in a nested
    // or neighbouring record: {"a": {"a": 1}} passes, {"a": 1, "a": 2} does not.
    std::vector<std::set<std::string>> openRecords;
    const auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > DeepestJsonNesting) Refuse(file, {}, "nested too deeply");
        if (event == Json::parse_event_t::object_start) openRecords.emplace_back();
        if (event == Json::parse_event_t::object_end) openRecords.pop_back();
        if (event == Json::parse_event_t::key) {
            const auto name = parsed.get<std::string>();
            if (!openRecords.back().insert(name).second) Refuse(file, name, "written twice");
        }
        // Returning false would drop the value from the parsed tree.
        return true;
    };
    try {
        return Json::parse(text, watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& problem) {
        // The library's messages open with a bracketed identifier, which is cut off here. Without
        // a bracket, npos + 1 wraps to 0 and the whole message stays.
        const std::string_view message = problem.what();
        Refuse(file, {}, Trim(message.substr(message.find(']') + 1)));
    }
}

}  // namespace

ConfigReader::ConfigReader(const Json* json, std::string_view file, std::string path)
    : json(json), file(file), path(std::move(path)) {}

// Asking through Field makes the name a known one even if it is absent. A field that holds null
// counts as present.
bool ConfigReader::Has(std::string_view name) { return Field(name).json != nullptr; }

void ConfigReader::Check(bool holds, std::string_view name, std::string_view expected) const {
    if (holds) return;
    // Only a direct field is found by its name. A deeper path such as "waves[2].count" is no key
    // of this record, so its message goes without the "found" part.
    if (const Json* field = FindField(json, name)) {
        ConfigReader(field, file, PathTo(name)).Fail(expected);
    }
    Refuse(file, PathTo(name), fmt::format("expected {}", expected));
}

void ConfigReader::Fail(std::string_view expected) const {
    Refuse(file, path, fmt::format("expected {}, found {}", expected, DescribeFound(json)));
}

void ConfigReader::VisitDocument(std::string_view text, std::string_view file,
                                 const std::function<void(ConfigReader&)>& visit) {
    // The tree lives only as long as this call, so `visit` must not keep a reader.
    const Json document = ParseRefusingRepeats(text, file);
    ConfigReader root(&document, file, {});
    visit(root);
}

void ConfigReader::VisitEntries(const std::function<void(ConfigReader&, ConfigReader&)>& visit) {
    if (!json || !json->is_object()) Fail("a record");
    for (const auto& entry : json->items()) {
        // The key is wrapped as a JSON text so that the ordinary Read overloads can take it;
        // isMapKey lets the whole-number one accept "12".
        const Json name = entry.key();
        ConfigReader key(&name, file, path);
        key.isMapKey = true;
        // Going through Field marks every key as known, so a map passes RefuseUnknownFields. The
        // bounds go to the values, not to the keys.
        ConfigReader value = Field(entry.key());
        value.bounds = bounds;
        visit(key, value);
    }
}

ConfigReader ConfigReader::Field(std::string_view name) {
    if (!json || !json->is_object()) Fail("a record");
    // Noted even when the record lacks it, so that the message about an unknown field can list it.
    if (std::ranges::count(knownFields, name) == 0) knownFields.emplace_back(name);
    return {FindField(json, name), file, PathTo(name)};
}

// Needs a list and an index within it, which callers ensure by calling Length first. The bounds
// pass on, so a range given for a list holds for its numbers.
ConfigReader ConfigReader::Element(std::size_t index) const {
    ConfigReader element(&json->at(index), file, fmt::format("{}[{}]", path, index));
    element.bounds = bounds;
    return element;
}

std::string ConfigReader::PathTo(std::string_view name) const {
    return fmt::format("{}{}{}", path, path.empty() ? "" : ".", name);
}

std::size_t ConfigReader::Length(std::optional<std::size_t> required) const {
    // Without a required length the size is compared with itself, so any list passes.
    if (json && json->is_array() && json->size() == required.value_or(json->size())) {
        return json->size();
    }
    Fail(required ? fmt::format("a list of {}", *required) : "a list");
}

// The view points into the tree and is valid only as long as that is.
std::string_view ConfigReader::TextOrEmpty() const {
    if (!json || !json->is_string()) return {};
    return json->get_ref<const std::string&>();
}

// A missing field is not null: a required std::optional accepts null but still fails when its
// field is absent.
bool ConfigReader::IsNull() const { return json && json->is_null(); }

bool ConfigReader::IsWithinBounds(double number) const {
    // As floats, so that a bound written 0.1f admits the 0.1 of a file.
    const auto rounded = [](double value) {
        // 0.1f is slightly more than the double 0.1, so as a lower bound it would refuse 0.1
        // unless both were rounded. Whole numbers stay doubles, since a float would turn 16777217
        // into 16777216.
        return value == std::trunc(value) ? value : static_cast<float>(value);
    };
    return !bounds ||
           (rounded(number) >= rounded(bounds->low) && rounded(number) <= rounded(bounds->high));
}

std::string ConfigReader::DescribeNumber(std::string_view kind) const {
    if (!bounds) return std::string(kind);
    // An upper bound this large is left out of the message, though IsWithinBounds still applies
    // it. Seven digits print 0.1f as 0.1.
    if (bounds->high >= std::numeric_limits<int>::max()) {
        return fmt::format("{} of at least {:.7g}", kind, bounds->low);
    }
    return fmt::format("{} from {:.7g} to {:.7g}", kind, bounds->low, bounds->high);
}

void ConfigReader::RefuseUnknownFields() const {
    if (!json || !json->is_object()) return;
    for (const auto& entry : json->items()) {
        if (std::ranges::count(knownFields, entry.key()) > 0) continue;
        Refuse(file, PathTo(entry.key()),
               fmt::format("unknown field, expected one of {}", Join(knownFields, ", ")));
    }
}

void ConfigReader::Read(bool& value) {
    if (!json || !json->is_boolean()) Fail("true or false");
    value = json->get<bool>();
}

void ConfigReader::Read(int& value) {
    // Read by this same reader, so bounds and map keys work as they do for 64 bits.
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Fail("a whole number that fits 32 bits");
    value = static_cast<int>(wide);
}

void ConfigReader::Read(std::int64_t& value) {
    std::optional<std::int64_t> number;
    if (isMapKey) number = ParseIfValid<std::int64_t>(TextOrEmpty());
    // An unsigned value such as 9223372036854775808 also counts as an integer here, and
    // get<std::int64_t> would wrap it to a negative number, hence the parse from text. 3.0 is not
    // an integer to the parser and is refused.
    if (json && json->is_number_integer()) number = ParseIfValid<std::int64_t>(json->dump());
    if (!number || !IsWithinBounds(static_cast<double>(*number))) {
        Fail(DescribeNumber("a whole number"));
    }
    value = *number;
}

void ConfigReader::Read(float& value) {
    const auto wide = As<double>();
    // Checked before the cast, which is undefined for a value beyond the range of float, such as
    // 1e39.
    if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("a smaller number");
    value = static_cast<float>(wide);
}

void ConfigReader::Read(double& value) {
    if (!json || !json->is_number() || !IsWithinBounds(json->get<double>())) {
        Fail(DescribeNumber("a number"));
    }
    value = json->get<double>();
}

void ConfigReader::Read(std::string& value) {
    if (!json || !json->is_string()) Fail("a text");
    value = TextOrEmpty();
}

void ConfigReader::Read(Color& value) {
    const std::optional<Color> color = Color::FromHex(TextOrEmpty());
    if (!color) Fail("a colour such as \"#FF8800\"");
    value = *color;
}

}  // namespace engine
