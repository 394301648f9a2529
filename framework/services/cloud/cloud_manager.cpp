#include "framework/services/cloud/cloud_manager.h"

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/scene/engine_local.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/core/waits/wait_util.h"
#include "framework/services/cloud/failed_events.h"

namespace Zentha::Service::ZCloud {
namespace {

using Common::MiscExtension::Raise;
using Names = ZCloudManager::Names;

struct CloudState {
    bool initialized = false;
    std::string userId;
    std::string userName;
    FailedEvents failedEvents;
};

CloudState& State() { return EngineLocal<CloudState>(); }

void AddValue(AnalyticEvent& event, std::string_view text) {
    event.paramValuesStr.emplace_back(text);
}

template <class Number>
    requires std::integral<Number> || std::floating_point<Number>
void AddValue(AnalyticEvent& event, Number number) {
    event.paramValuesNum.push_back(static_cast<float>(number));
}

AnalyticEvent EventOf(std::string_view name) { return {std::string(name)}; }

template <class Value>
AnalyticEvent EventOf(std::string_view name, std::string_view paramName, Value value) {
    AnalyticEvent event{std::string(name), {std::string(paramName)}};
    AddValue(event, value);
    return event;
}

template <class Value>
AnalyticEvent EventOf(std::string_view name, Names names, std::span<const Value> values) {
    AnalyticEvent event{std::string(name), {names.begin(), names.end()}};
    for (const Value& value : values) AddValue(event, value);
    return event;
}

template <class... Parts>
bool SendOrQueue(bool needLogin, Parts... parts) {
    if (needLogin && !ZCloudManager::IsLogged()) return false;
    if (!ZCloudManager::GetAnalytics().initialized) {
        State().failedEvents.Add(EventOf(parts...));
        return false;
    }
    ZCloudManager::GetAnalytics().LogEvent(parts...);
    return true;
}

void AwaitSignIn(const CloudTask& task, ResultCallback onSuccess) {
    Common::WaitUtil::WaitTask(task, [task, onSuccess = std::move(onSuccess)] {
        const bool success = OutcomeOf(task).state == TaskState::Succeeded;
        if (success) {
            ZCloudManager::GetDatabase().Initialize();
            ZCloudManager::GetStorage().Initialize();
        }
        Raise(onSuccess, success);
    });
}

bool SaysMissing(std::string_view error) {
    const std::string lower = ToLower(error);
    return lower.find("not found") != lower.npos || lower.find("not exist") != lower.npos;
}

}  // namespace

Ref<ZCloudManager> ZCloudManager::Instance() {
    if (Ref<ZCloudManager> held = PersistentComponentSingleton::Instance()) return held;
    ZCloudManager* found = SceneObject::FindAnywhere<ZCloudManager>();
    return found ? found : &SceneObject::Create("ZCloudManager").Add<ZCloudManager>();
}

void ZCloudManager::Init(const ResultCallback& onFinished) {
    if (Initialized()) return;
    Raise(onFinished, false);
    State().initialized = true;
}

void ZCloudManager::InitRemote(bool checkDependency, const ZCloudRemote::Defaults& defaultConfig) {
    GetRemote().Initialize(defaultConfig, checkDependency);
}

bool ZCloudManager::Initialized() { return State().initialized; }

void ZCloudManager::SetUser(Text userId, Text userName) {
    if (!Initialized()) return;
    State().userId = userId;
    State().userName = userName;
    GetAnalytics().SetUserId(UserId());
    GetAnalytics().SetUserProperty("username", UserName());
}

const std::string& ZCloudManager::UserId() { return State().userId; }

const std::string& ZCloudManager::UserName() { return State().userName; }

void ZCloudManager::SigninAnonymously(ResultCallback onSuccess) {
    AwaitSignIn(GetAuth().SigninAnonymouslyAsync(), std::move(onSuccess));
}

void ZCloudManager::SignInWithCustomToken(Text token, ResultCallback onSuccess) {
    AwaitSignIn(GetAuth().SignInWithCustomTokenAsync(token), std::move(onSuccess));
}

bool ZCloudManager::LogEvent(Text name, bool needLogin) { return SendOrQueue(needLogin, name); }

bool ZCloudManager::LogEvent(Text name, Text paramName, Text value, bool needLogin) {
    return SendOrQueue(needLogin, name, paramName, value);
}

bool ZCloudManager::LogEvent(Text name, Text paramName, std::int64_t value, bool needLogin) {
    return SendOrQueue(needLogin, name, paramName, value);
}

bool ZCloudManager::LogEvent(Text name, Text paramName, int value, bool needLogin) {
    return SendOrQueue(needLogin, name, paramName, value);
}

bool ZCloudManager::LogEvent(Text name, Text paramName, float value, bool needLogin) {
    return SendOrQueue(needLogin, name, paramName, value);
}

bool ZCloudManager::LogEvent(Text name, Names names, std::span<const int> values, bool needLogin) {
    return SendOrQueue(needLogin, name, names, values);
}

bool ZCloudManager::LogEvent(Text name, Names names, std::span<const float> values,
                             bool needLogin) {
    return SendOrQueue(needLogin, name, names, values);
}

bool ZCloudManager::LogEvent(Text name, Names names, std::span<const std::string> values,
                             bool needLogin) {
    return SendOrQueue(needLogin, name, names, values);
}

void ZCloudManager::LoadFailedEvents() {
    Analytics::ZCloudAnalytics& analytics = GetAnalytics();
    if (!analytics.initialized) return;
    std::vector<AnalyticEvent> events = State().failedEvents.Take();
    std::ranges::reverse(events);
    for (const AnalyticEvent& event : events) {
        if (!event.paramValuesStr.empty()) {
            analytics.LogEvent(event.name, event.paramNames, event.paramValuesStr);
        } else if (!event.paramValuesNum.empty()) {
            analytics.LogEvent(event.name, event.paramNames, event.paramValuesNum);
        } else {
            analytics.LogEvent(event.name);
        }
    }
}

void ZCloudManager::CheckConnection(const ResultCallback& onConnected) {
    if (!Initialized()) return Raise(onConnected, false);
    GetDatabase().CheckOnline([onConnected] { Raise(onConnected, true); });
}

void ZCloudManager::DownloadFile(const Storage::SavedFileDefinition& file,
                                 const std::function<void(const std::string&)>& onFound,
                                 const std::function<void()>& onNotFound,
                                 const std::function<void()>& onFailed) {
    if (!Initialized()) return Raise(onFailed);
    const auto report = [=](const CloudTask& task, const std::string& text) {
        const TaskOutcome outcome = OutcomeOf(task);
        if (outcome.state == TaskState::Succeeded) return Raise(onFound, text);
        Raise(SaysMissing(outcome.error) ? onNotFound : onFailed);
    };
    GetStorage().DownloadBytes(report, file);
}

void ZCloudManager::OnAppPause(bool /*paused*/) { State().failedEvents.Write(); }

void ZCloudManager::OnAppQuit() { State().failedEvents.Write(); }

}  // namespace Zentha::Service::ZCloud
