#pragma once

#include <exception>
#include <string_view>

/// Holds the place of the cloud's crash reporter: nothing is recorded or sent.
namespace Zentha::Service::ZCloud::CrashReports::ZCrashReports {

inline void Log(std::string_view /*message*/) {}
inline void LogException(const std::exception& /*exception*/) {}
inline void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
inline void SetUserId(std::string_view /*identifier*/) {}

}  // namespace Zentha::Service::ZCloud::CrashReports::ZCrashReports
