#pragma once

#include <string>
#include <string_view>

#include "engine/base/json_fwd.h"

/// Lenient reading of a server's JSON: 5 and "5" are alike. Each gives the default when the node is
/// no object, lacks the member, or holds something that does not convert.
namespace Zentha::Common::JSONNodeExt {

std::string GetString(const Json& node, std::string_view key, std::string_view defaultVal = {});
bool GetBoolean(const Json& node, std::string_view key, bool defaultVal = false);

/// Drops a fraction.
int GetInt(const Json& node, std::string_view key, int defaultVal = 0);
float GetFloat(const Json& node, std::string_view key, float defaultVal = 0);

}  // namespace Zentha::Common::JSONNodeExt
