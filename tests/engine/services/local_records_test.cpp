/*
 * Checks the local analytics and attribution clients against the files they leave in the data
 * folder. Analytics records are appended as lines of JSON and read back by LinesOf, while the
 * availability check answers through a callback on another thread. The attribution test restarts
 * the engine on the same data to show what persists.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/scene/local_time.h"
#include "engine/services/attribution_client.h"
#include "engine/services/local_analytics.h"
#include "engine/storage/data_files.h"
#include "tests/support/engine_test.h"

namespace {

using Analytics = EngineTest;
using Attribution = EngineTest;

std::vector<std::string> LinesOf(std::string_view file) {
    // The last record ends in a line break too, so the empty piece after it is dropped.
    return Split(DataFiles::Read(file), "\n", EmptyPieces::Drop);
}

TEST_F(Analytics, TheCheckAnswersOnAWorkerInExactlyTheNextFrame) {
    std::optional<AnalyticsStatus> status;
    // Starts as this thread's id, so the final comparison also fails if the callback stays on this
    // thread.
    std::thread::id thread = std::this_thread::get_id();
    AnalyticsClient::Current().CheckAvailability([&](AnalyticsStatus answer) {
        status = answer;
        thread = std::this_thread::get_id();
    });
    EXPECT_EQ(status, std::nullopt);
    host->Step();
    EXPECT_EQ(status, AnalyticsStatus::Available);
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(Analytics, WritesOneJsonLineForEachRecordWhileCollecting) {
    AnalyticsClient& client = AnalyticsClient::Current();
    client.RecordEvent("start", std::vector<AnalyticsParameter>{{"z", "1\n\""}, {"a", "2"}});
    client.RecordUserProperty("day", "3");
    client.SetCollecting(false);
    client.RecordEvent("unwanted", {});
    // Parameters keep the order given, z before a. The line break and the quote inside the value
    // are escaped, which keeps the record on one line. Nothing appears for the event sent after
    // collecting was switched off.
    EXPECT_THAT(
        LinesOf(LocalAnalytics::FileName),
        testing::ElementsAre(
            R"({"event":"start","parameters":{"z":"1\n\"","a":"2"},"time":"2026-06-15T12:00:00Z"})",
            R"({"property":"day","value":"3","time":"2026-06-15T12:00:00Z"})"));
}

TEST_F(Analytics, TheFilesStayBoundedAndKeepTheNewestRecords) {
    // The limit of 500 bytes holds for each of the two files. A hundred records with a time of 20
    // characters each need over 2000, so old ones must go.
    auto& client = AnalyticsClient::Install<LocalAnalytics>(500);
    for (int i = 1; i <= 100; ++i) client.RecordEvent(ToText(i), {});
    EXPECT_LE(DataFiles::Read(LocalAnalytics::FileName).size(), 500u);
    EXPECT_LE(DataFiles::Read(LocalAnalytics::OlderFileName).size(), 500u);
    EXPECT_EQ(ParseJson(LinesOf(LocalAnalytics::FileName).back())["event"], "100");
}

TEST_F(Analytics, AnUnwritableFileIsReportedAndHarmsNothing) {
    // A folder under the file's name makes opening it for writing fail, whatever the user's
    // permissions.
    std::filesystem::create_directory(DataFiles::PathOf(LocalAnalytics::FileName));
    std::optional<AnalyticsStatus> status;
    AnalyticsClient::Current().CheckAvailability([&](AnalyticsStatus answer) { status = answer; });
    AnalyticsClient::Current().RecordEvent("one", {});
    AnalyticsClient::Current().RecordEvent("two", {});
    host->Step();
    EXPECT_EQ(status, AnalyticsStatus::NoStorage);
    // Two records fail, yet there is one warning.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(Attribution, LaterLaunchesLeaveTheFirstOnRecord) {
    const Moment first = UtcNow();
    AttributionClient::Current().ReportLaunch();
    // Moves the calendar on, so a second launch that overwrote the first would give a different
    // moment.
    settings.calendar += std::chrono::days(3);
    Restart();
    AttributionClient::Current().ReportLaunch();
    EXPECT_EQ(AttributionClient::Current().FirstLaunch(), first);
}

}  // namespace
