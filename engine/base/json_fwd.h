#pragma once

#include <nlohmann/json_fwd.hpp>

inline namespace engine {

/// A JSON value whose objects keep their members in the order written.
using Json = nlohmann::ordered_json;

}  // namespace engine
