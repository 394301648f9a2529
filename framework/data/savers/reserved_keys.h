#pragma once

#include <array>
#include <string_view>

/// The preferences keys that the framework keeps for itself. No saver may take one as its id.
namespace Zentha::Pattern::Data::ReservedKeys {

constexpr std::string_view SaverIds = "2429775890019602";
constexpr std::string_view PreferencesSaver = "mcekrosyd";
constexpr std::string_view FailedEvents = "FailedEvents";

constexpr std::array All{SaverIds, PreferencesSaver, FailedEvents};

}  // namespace Zentha::Pattern::Data::ReservedKeys
