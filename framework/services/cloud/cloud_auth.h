#pragma once

#include <string_view>

#include "engine/scene/engine_local.h"
#include "framework/services/cloud/cloud_task.h"

namespace Zentha::Service::ZCloud::Auth {

/// Holds the place of the cloud's sign-in client. It checks no credentials: every task has
/// "succeeded" at once, and nobody is ever signed in.
class ZCloudAuth {
public:
    static ZCloudAuth& Instance() { return EngineLocal<ZCloudAuth>(); }

    bool Logged() const { return false; }

    void Initialize() {}
    void LogUserInfo() {}
    void SignOut() {}
    void ReloadUser() {}
    void GetUserToken() {}

    CloudTask DeleteUserAsync() { return CompletedTask(); }
    CloudTask SigninAnonymouslyAsync() { return CompletedTask(); }
    CloudTask SignInWithCustomTokenAsync(std::string_view /*token*/) { return CompletedTask(); }

    // These take whether to fetch the profile too, the e-mail address and the password.
    CloudTask SigninWithEmailAsync(bool, std::string_view, std::string_view) {
        return CompletedTask();
    }
    CloudTask SigninWithEmailCredentialAsync(bool, std::string_view, std::string_view) {
        return CompletedTask();
    }
    CloudTask LinkWithEmailCredentialAsync(bool, std::string_view, std::string_view) {
        return CompletedTask();
    }
    CloudTask ReauthenticateAsync(bool, std::string_view, std::string_view) {
        return CompletedTask();
    }

    CloudTask UnlinkEmailAsync(std::string_view /*email*/, std::string_view /*password*/) {
        return CompletedTask();
    }

    bool initialized = false;
};

}  // namespace Zentha::Service::ZCloud::Auth
