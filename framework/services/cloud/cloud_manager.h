#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/singletons/persistent_component_singleton.h"
#include "framework/services/cloud/cloud_analytics.h"
#include "framework/services/cloud/cloud_auth.h"
#include "framework/services/cloud/cloud_database.h"
#include "framework/services/cloud/cloud_messaging.h"
#include "framework/services/cloud/cloud_remote.h"
#include "framework/services/cloud/cloud_storage.h"
#include "framework/services/cloud/cloud_task.h"

namespace Zentha::Service::ZCloud {

/// The framework's front for a cloud service. No service stands behind its wrappers, so it gives
/// their fixed results and queues every event. The game does not go through it.
///
/// While the component lives, it stores the queue at each pause, resume and quit.
class ZCloudManager : public PersistentComponentSingleton<ZCloudManager> {
public:
    using Text = std::string_view;
    using Names = std::span<const std::string>;

    /// Found or made on first use.
    static Ref<ZCloudManager> Instance();

    static auto& GetAuth() { return Auth::ZCloudAuth::Instance(); }
    static auto& GetAnalytics() { return Analytics::ZCloudAnalytics::Instance(); }
    static auto& GetStorage() { return Storage::ZCloudStorage::Instance(); }
    static auto& GetDatabase() { return Database::ZCloudDatabase::Instance(); }
    static auto& GetMessaging() { return ZCloudMessaging::Instance(); }
    static auto& GetRemote() { return ZCloudRemote::Instance(); }

    /// The first call reports false; later ones do nothing.
    static void Init(const ResultCallback& onFinished = {});
    static void InitRemote(bool checkDependency, const ZCloudRemote::Defaults& defaultConfig);
    static bool Initialized();

    /// Always false: no sign-in is ever checked.
    static bool Authenticated() { return false; }

    /// Ignored before `Init`.
    static void SetUser(Text userId, Text userName);
    static const std::string& UserId();
    static const std::string& UserName();
    static bool IsLogged() { return !UserId().empty(); }

    /// Both report late in a frame, and neither sets the user.
    static void SigninAnonymously(ResultCallback onSuccess);
    static void SignInWithCustomToken(Text token, ResultCallback onSuccess);

    // Each tells whether the event was sent; one that was not is queued. An event that needs a
    // login is dropped while no user is set.
    static bool LogEvent(Text name, bool needLogin = false);
    static bool LogEvent(Text name, Text paramName, Text value, bool needLogin = false);
    static bool LogEvent(Text name, Text paramName, std::int64_t value, bool needLogin = false);
    static bool LogEvent(Text name, Text paramName, int value, bool needLogin = false);
    static bool LogEvent(Text name, Text paramName, float value, bool needLogin = false);
    static bool LogEvent(Text name, Names names, std::span<const int> values,
                         bool needLogin = false);
    static bool LogEvent(Text name, Names names, std::span<const float> values,
                         bool needLogin = false);
    static bool LogEvent(Text name, Names names, std::span<const std::string> values,
                         bool needLogin = false);

    /// Sends the queue, newest first, if the analytics wrapper is initialised.
    static void LoadFailedEvents();

    /// Reports false before `Init`. After it the database wrapper would report true, but never
    /// does.
    static void CheckConnection(const ResultCallback& onConnected);

    static void DownloadFile(const Storage::SavedFileDefinition& file,
                             const std::function<void(const std::string&)>& onFound,
                             const std::function<void()>& onNotFound,
                             const std::function<void()>& onFailed);

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

}  // namespace Zentha::Service::ZCloud
