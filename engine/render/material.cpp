/*
 * Keeps named shader values in a table obtained from EngineLocal, where Set adds or replaces an
 * entry and Get copies one out without adding names it lacks.
 */
#include "engine/render/material.h"

#include <map>
#include <string>

#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

struct ShaderValueTable {
    // The transparent comparison finds a string_view without building a string first.
    std::map<std::string, Vec4, std::less<>> values;
};

}  // namespace

void ShaderValues::Set(std::string_view name, Vec4 value) {
    auto& values = EngineLocal<ShaderValueTable>().values;
    if (const auto found = values.find(name); found != values.end()) {
        found->second = value;
    } else {
        values.emplace(name, value);
    }
}

Vec4 ShaderValues::Get(std::string_view name) {
    const auto& values = EngineLocal<ShaderValueTable>().values;
    const auto found = values.find(name);
    return found == values.end() ? Vec4(0) : found->second;
}

}  // namespace engine
