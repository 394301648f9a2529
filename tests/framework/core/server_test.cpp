/*
 * Checks the server clock and the form client against a web server running inside the test. The
 * fixture's routes answer well, badly or not at all, and its helpers start a request and then step
 * frames until the callback has filled in a result. The last two tests skip the network and hand
 * reply texts straight to the parser.
 */
#include <atomic>
#include <chrono>

#include "engine/base/text.h"
#include "framework/core/time/time_helper.h"
#include "framework/core/time/time_service.h"
#include "framework/core/utilities/utils.h"
#include "framework/core/web/web_request.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using namespace Zentha::Common;
using httplib::Request;
using httplib::Response;
using BreakPoint = WebRequest::BreakPoint;

// Route patterns ending in a wildcard take whatever path a client appends, so one route serves
// both the clock and the form client.
class Server : public EngineTest {
protected:
    Server() {
        server.Post("/api/emberveil/time.php", Answer("12/18/2026 12:30:00"));
        // The body is a valid time, so just the status marks it as a failure. It is earlier than
        // the good answer, so a client that accepted it would visibly set the clock back.
        server.Post("/broken/.*", Answer("12/18/2026 01:00:00", 500));
        // Two mebibytes of blanks in brackets are valid JSON, so nothing but the size can be the
        // reason for refusal.
        server.Post("/huge/.*", Answer("[" + std::string(2 << 20, ' ') + "]"));
        server.Post("/garbage/.*", Answer("\xFF<html>"));
        server.Post("/silent/.*", server.Silence());
        // The client appends its two scrambling flags to the path, hence /1/1.
        server.Post("/echo/1/1", [this](const Request& request, Response& response) {
            const std::string value = request.get_param_value(scrambler->Encrypt("name"));
            // The value goes back still scrambled, wrapped in a tag, a space and a line break that
            // the client must strip before it can unscramble it.
            response.set_content("<meta charset=\"utf-8\"> " + value + "\n", "text/plain");
        });
        server.Get("/file", Answer("12345"));
        server.Start();
    }

    httplib::Server::Handler Answer(const std::string& body, int status = 200) {
        // Body and status are captured by copy because the handler runs long after this call has
        // returned.
        return [=, this](const Request&, Response& response) {
            ++requests;
            response.status = status;
            response.set_content(body, "text/plain");
        };
    }

    // Steps frames until a callback fills the answer, which is why it is taken by reference. It
    // gives up after 20,000 frames of at least a millisecond each; value() then throws and the
    // test fails instead of hanging. The frame count stays readable afterwards.
    template <class T>
    T Await(const std::optional<T>& answer) {
        for (frames = 0; !answer && frames < 20'000; ++frames) {
            host->Step();
            std::this_thread::sleep_for(1ms);
        }
        return answer.value();
    }

    bool Fetch(const std::string& url) {
        TimeService::Instance().host = url;
        std::optional<bool> result;
        TimeHelper::CheckServerTime([&](bool success) { result = success; });
        // The first request is still open here, so this second call must be dropped without
        // calling back.
        TimeHelper::CheckServerTime([](bool) { ADD_FAILURE() << "a busy clock ignores calls"; });
        return Await(result);
    }

    WebRequest::RequestResult Post(const std::string& url, bool scrambled) {
        std::optional<WebRequest::RequestResult> result;
        client.Post(url, form, [&](const auto& reply) { result = reply; }, scrambled, scrambled);
        return Await(result);
    }

    std::shared_ptr<Zentha::AntiCheat::Encryption> scrambler =
        std::make_shared<Zentha::AntiCheat::Encryption>();
    WebRequest client{scrambler};
    std::vector<KeyValue> form{{"name", R"({"result":"ok"})"}};
    // Atomic because handlers count while the test thread is stepping frames.
    std::atomic<int> requests = 0;
    int frames = 0;
    // Declared last and so destroyed first, before the scrambler and the counter its handlers use.
    LoopbackServer server;
};

TEST_F(Server, TheClockRunsOnFromTheReplyInRealTime) {
    EXPECT_FALSE(Fetch(""));
    EXPECT_FALSE(TimeHelper::GetServerTime());
    EXPECT_TRUE(Fetch(server.Url()));
    EXPECT_EQ(requests, 1);
    // Neither stopped game time nor a changed calendar may move the server clock: 600 frames at 60
    // a second add exactly 10 seconds.
    Clock::SetScale(0);
    Clock::SetCalendar({});
    host->Step(600);
    EXPECT_EQ(TimeHelper::GetServerTime(), Moment(2026, 12, 18, 12, 30, 10));
}

TEST_F(Server, AScrambledFormMakesTheRoundTripTwice) {
    // The second round shows that scrambling the first left nothing behind in the shared
    // scrambler.
    for (int post = 0; post < 2; ++post) {
        const auto result = Post(server.Url("/echo"), true);
        EXPECT_FALSE(result.error) << result.errorMessage;
        EXPECT_EQ(result.text, R"({"result":"ok"})");
    }
}

TEST_F(Server, EveryBadAnswerIsAFailureAndLeavesTheClockAlone) {
    ASSERT_TRUE(Fetch(server.Url()));
    struct Case {
        std::string url, message;
        BreakPoint stage = BreakPoint::NetworkError;
    };
    for (const auto& [url, message, stage] :
         {Case{"http://127.0.0.1:1", "ERROR: 0\n"}, Case{server.Url("/broken"), "ERROR: 500\n"},
          Case{server.Url("/huge"), "ERROR: 200\nThe reply is larger"},
          Case{server.Url("/garbage"), "Malformed JSON", BreakPoint::JsonParseError}}) {
        EXPECT_FALSE(Fetch(url)) << url;
        // After a failure the clock still runs on from the good answer fetched at the start.
        EXPECT_GE(TimeHelper::GetServerTime(), Moment(2026, 12, 18, 12, 30)) << url;
        const auto result = Post(url, false);
        EXPECT_TRUE(result.error && result.breakPoint == stage) << url;
        EXPECT_TRUE(result.errorMessage.starts_with(message)) << result.errorMessage;
    }
    // Unscrambling comes before parsing, so the same garbage fails one stage earlier here.
    EXPECT_EQ(Post(server.Url("/garbage"), true).breakPoint, BreakPoint::DecriptionError);
}

TEST_F(Server, FramesGoOnUntilASilentServerTimesOut) {
    TimeService::Instance().limits.timeOut = client.limits.timeOut = 500ms;
    EXPECT_FALSE(Fetch(server.Url("/silent")));
    // A request that blocked the frame loop would be over within a frame or two.
    EXPECT_GT(frames, 2);
    EXPECT_EQ(Post(server.Url("/silent"), false).breakPoint, BreakPoint::NetworkError);
    EXPECT_GT(frames, 2);
}

TEST_F(Server, OnlyAFileThatExistsHasASize) {
    int size = 0;
    EXPECT_TRUE(Utils::GetWebFileSize(server.Url("/file"), size));
    EXPECT_EQ(size, 5);
    EXPECT_FALSE(Utils::GetWebFileSize(server.Url("/missing"), size));
    // A failed lookup resets the size instead of leaving the earlier 5.
    EXPECT_EQ(size, 0);
}

TEST(WebReply, TellsTheServicesErrorsFromItsFailures) {
    const auto read = [](std::string body) {
        return WebRequest::ReadReply({.status = 200, .body = std::move(body)});
    };
    const auto refused = read(R"({"data":{"message":7},"result":"error","message":"No: "})");
    // The service answered properly but refused, so there is an error without a break point. The
    // message is joined with the one inside data, number included.
    EXPECT_TRUE(refused.error && refused.breakPoint == BreakPoint::None);
    EXPECT_EQ(refused.errorMessage, "No: 7");
    EXPECT_EQ(read("<b>Fatal error</b>").breakPoint, BreakPoint::FaltalError);
    for (const char* body : {"", "5", "[]", "null"}) EXPECT_FALSE(read(body).error) << body;

    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(400'000, '[') + std::string(400'000, ']');
    EXPECT_EQ(read(R"({"a":)" + deep + R"(,"b":1,"c":2})").breakPoint, BreakPoint::JsonParseError);
}

TEST(WebReply, WithAFloodOfKeysIsRefusedButALongListOfRecordsIsRead) {
    std::string keys = "{", records = "[";
    // Both texts hold 5000 keys, the first in one object and the second one per object, so the
    // limit applies to each object and not to the whole reply.
    for (int i = 0; i < 5000; ++i) {
        keys += '"' + std::to_string(i) + "\":0,";
        records += R"({"at":"12:30"},)";
    }
    // Turns the trailing comma into the closing bracket.
    keys.back() = '}';
    records.back() = ']';
    EXPECT_EQ(WebRequest::ReadReply({.status = 200, .body = keys}).breakPoint,
              WebRequest::BreakPoint::JsonParseError);
    EXPECT_FALSE(WebRequest::ReadReply({.status = 200, .body = records}).error);
}

}  // namespace
