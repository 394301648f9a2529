/*
 * Sends real requests to a server on the loopback address and checks what the reply holds. An HTTP
 * error status counts as an answer, whereas time-outs, oversized replies and unusable addresses
 * show up as text in networkError. Requests run in the background: a test either polls IsDone or
 * blocks in Wait, and Reply may be read once the request is done.
 */
#include "engine/services/http_request.h"

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "tests/support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class Http : public testing::Test {
protected:
    // The routes are set before Start, so no request can meet a server that lacks them.
    Http() {
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body,
                                 "text/plain");
        });
        server.Post("/held", server.Silence());
        server.Get("/file", [](const Request&, Response& response) {
            response.set_content(std::string(5000, 'x'), "text/plain");
        });
        server.Start();
    }

    std::string Url(const std::string& path) const { return server.Url(path); }

    LoopbackServer server;
};

TEST_F(Http, PostsEncodedFieldsInOrderWhilePolled) {
    const HttpRequest request = HttpRequest::PostForm(Url("/echo"), {{"z", "a+b=&"}, {"a b", ""}});
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(request.Reply().IsOk());
    // Fields keep the order given, not an alphabetical one. In values + = & become %2B %3D %26,
    // the space in a name becomes %20, and an empty value keeps its equals sign.
    EXPECT_EQ(request.Reply().body, "application/x-www-form-urlencoded|z=a%2Bb%3D%26&a%20b=");
    EXPECT_TRUE(HttpRequest::PostForm(Url("/echo")).Wait().IsOk());
}

TEST_F(Http, HeadGivesTheLengthWithoutTheBody) {
    // The cap of 10 does not refuse a length of 5000, because no body arrives.
    const HttpReply reply = HttpRequest::Head(Url("/file"), {.maxReplyBytes = 10}).Wait();
    EXPECT_TRUE(reply.IsOk());
    EXPECT_EQ(reply.contentLength, 5000);
    EXPECT_EQ(reply.body, "");
}

TEST_F(Http, AnErrorStatusIsAnAnswerAndNoNetworkError) {
    const HttpReply reply = HttpRequest::PostForm(Url("/missing")).Wait();
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.networkError, "");
    EXPECT_FALSE(reply.IsOk());
}

TEST_F(Http, ASilentServerNeverBlocksAndEndsInATimeOut) {
    const HttpRequest patient = HttpRequest::PostForm(Url("/held"));
    const HttpRequest hasty = HttpRequest::PostForm(Url("/held"), {}, {.timeOut = 50ms});
    EXPECT_THAT(hasty.Wait().networkError, testing::ContainsRegex("[Tt]ime"));
    // The patient request is still open when the test ends, so destroying it must not wait for the
    // server.
    EXPECT_FALSE(patient.IsDone());
    EXPECT_THROW(patient.Reply(), Error);
}

TEST_F(Http, AReplyBeyondTheCapIsRefused) {
    // The echo returns the 4000 characters sent, well over the cap of 999.
    const HttpReply reply =
        HttpRequest::PostForm(Url("/echo"), {{"a", std::string(4000, 'x')}}, {.maxReplyBytes = 999})
            .Wait();
    EXPECT_EQ(reply.networkError, "The reply is larger than 999 bytes");
    EXPECT_LE(reply.body.size(), 999u);
}

TEST_F(Http, AnAddressThatLeadsNowhereOrToAFileIsANetworkError) {
    // In turn: no address, no host, a port where no server is expected, and a scheme that is not
    // HTTP.
    for (const char* url : {"", "/api/time", "http://127.0.0.1:1/", "file:///dev/null"}) {
        EXPECT_NE(HttpRequest::Head(url).Wait().networkError, "") << url;
    }
}

}  // namespace
