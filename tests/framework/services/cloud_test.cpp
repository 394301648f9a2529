/*
 * Tests the cloud services: events that could not be sent and are replayed later, answers given
 * before and after Init, and a coroutine that waits for a task. The event tests log without
 * working analytics, put the host in the background to have the events stored, and then read the
 * preference or install RecordingAnalytics to see the replay. Restart stands between two runs over
 * the same preferences.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "framework/core/waits/coroutine_util.h"
#include "framework/services/cloud/cloud_manager.h"
#include "framework/services/cloud/crash_reports.h"
#include "tests/support/engine_test.h"

namespace Zentha::Service::ZCloud {
namespace {

using Cloud = EngineTest;
using testing::ElementsAre;

// Keeps each event as a line of text instead of sending it, and marks itself initialized so that
// events reach it. The using declaration is needed because the overrides would otherwise hide the
// base's remaining overloads. Only the first value is noted, so an event with parameters must
// carry at least one.
struct RecordingAnalytics : Analytics::ZCloudAnalytics {
    RecordingAnalytics() { initialized = true; }

    using ZCloudAnalytics::LogEvent;
    void LogEvent(std::string_view name) override { sent.emplace_back(name); }
    void LogEvent(std::string_view name, Names, std::span<const std::string> values) override {
        sent.push_back(Format("{0} text {1}", name, values[0]));
    }
    void LogEvent(std::string_view name, Names, std::span<const float> values) override {
        sent.push_back(Format("{0} number {1}", name, values[0]));
    }

    std::vector<std::string> sent;
};

TEST_F(Cloud, UnsentEventsAreStoredOnceEachInTheirFixedForm) {
    ZCloudManager::Instance();
    EXPECT_FALSE(ZCloudManager::LogEvent("won", "level", 5));
    ZCloudManager::LogEvent("said", "word", "hi");
    // Needs a login that is absent here, and must not appear in the stored text.
    ZCloudManager::LogEvent("private", /*needLogin=*/true);
    host->SetInBackground(true);
    host->SetInBackground(false);
    EXPECT_EQ(
        Preferences::GetText("FailedEvents"),
        R"([{"name":"won","paramNames":["level"],"paramValuesStr":[],"paramValuesNum":[5.0]},)"
        R"({"name":"said","paramNames":["word"],"paramValuesStr":["hi"],"paramValuesNum":[]}])");
}

TEST_F(Cloud, EventsOfEveryRunAreReplayedNewestFirst) {
    // Unreadable stored text must neither stop the manager nor keep later events from being
    // stored.
    Preferences::SetText("FailedEvents", "garbled");
    ZCloudManager::Instance();
    ZCloudManager::LogEvent("first", "n", NAN);
    Restart();
    ZCloudManager::Instance();
    ZCloudManager::LogEvent("second", std::vector<std::string>{"a"}, std::vector{7});
    ZCloudManager::LogEvent("third", "word", "hi");
    host->SetInBackground(true);
    // Logged after the move to the background, so it is held in memory only; the load that
    // follows, still without analytics, must lose or double nothing.
    ZCloudManager::LogEvent("unwritten");
    ZCloudManager::LoadFailedEvents();

    const auto& analytics = Analytics::ZCloudAnalytics::Install<RecordingAnalytics>();
    ZCloudManager::LoadFailedEvents();
    EXPECT_TRUE(ZCloudManager::LogEvent("live"));
    // Newest first across both runs: the unwritten event, then "third" and "second", then "first"
    // from before the restart. "live" comes last, being sent after the replay.
    EXPECT_THAT(analytics.sent, ElementsAre("unwritten", "third text hi", "second number 7",
                                            "first number NaN", "live"));
    host->SetInBackground(false);
    EXPECT_EQ(Preferences::GetText("FailedEvents"), "[]");
}

TEST_F(Cloud, AnswersDependOnlyOnInit) {
    std::vector<std::string> heard;
    const auto flag = [&](std::string what) {
        return [&heard, what](bool result) { heard.push_back(what + ToText(result)); };
    };
    const Storage::SavedFileDefinition file("saves", "save1", {{"a", "1"}, {"b", ""}, {"c", "3"}});
    // An entry with an empty value, here b, is left out; the escaped pair in the literal is a
    // single backslash.
    EXPECT_EQ(file.metaData, "a=1\\c=3");
    EXPECT_EQ(file.GetStorageLocation("gs"), "gs/saves/save1");

    // The first round runs before Init and the second after it. The first gives three answers at
    // once, "init False" among them; in the second only the download has answered by the time of
    // the check, with an empty text.
    for (const bool initialized : {false, true}) {
        ZCloudManager::SetUser("id", "name");
        EXPECT_EQ(ZCloudManager::IsLogged(), initialized);
        ZCloudManager::CheckConnection(flag("online "));
        ZCloudManager::DownloadFile(
            file, [&](const std::string& text) { heard.push_back("found" + text); }, {},
            [&] { heard.emplace_back("failed"); });
        ZCloudManager::Init(flag("init "));
    }
    ZCloudManager::SigninAnonymously(flag("signed in "));
    EXPECT_THAT(heard, ElementsAre("online False", "failed", "init False", "found"));
    host->Step();
    EXPECT_EQ(heard.back(), "signed in True");
}

// The task is taken by value, so the coroutine keeps its own copy across the wait; the flag is a
// reference and must outlive the routine.
Routine SetAfter(CloudTask task, bool& flag) {
    co_await WaitForTask(task);
    flag = true;
}

TEST_F(Cloud, ARoutineGoesOnAfterAFaultedTaskWhoseErrorIsLoggedOnce) {
    std::promise<int> promise;
    bool wentOn = false;
    Common::CoroutineUtil::StartCoroutine(SetAfter(promise.get_future().share(), wentOn));
    host->Step(2);
    EXPECT_FALSE(wentOn);
    // The fault has to end the wait just as a result would, with its message logged a single time.
    promise.set_exception(std::make_exception_ptr(std::runtime_error("no route")));
    host->Step(2);
    EXPECT_TRUE(wentOn);
    EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre("no route"));
}

}  // namespace
}  // namespace Zentha::Service::ZCloud
