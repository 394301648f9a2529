#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/base/error.h"

/// Matches a call that throws an `Error` with the fragment in its message.
inline auto FailsWith(const std::string& fragment) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(fragment));
}
