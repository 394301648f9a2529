#pragma once

#include <string_view>

#include "engine/base/error.h"

/// Feeds one input to a reader; each program defines it. Whatever it throws is a finding, and so is
/// a failure caught by the frame loop.
void Fuzz(std::string_view input);

/// Runs a reader that may refuse its input with an Error, and with nothing else.
template <class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Stops with a finding unless the promise holds.
void Demand(bool holds, std::string_view promise);
