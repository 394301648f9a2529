#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline namespace engine {

struct FormField {
    std::string name;
    std::string value;
};

/// Going beyond either limit ends a request with a network error.
struct HttpLimits {
    std::chrono::milliseconds timeOut{15'000};
    std::size_t maxReplyBytes = std::size_t{1} << 20;
};

struct HttpReply {
    /// Why the exchange broke down; empty if the server answered, whatever its status.
    std::string networkError;
    /// The status code, or 0 if none arrived.
    int status = 0;
    std::string body;
    std::optional<std::int64_t> contentLength;

    bool IsOk() const { return networkError.empty() && status == 200; }
};

/// An HTTP or HTTPS exchange that never blocks the frame: ask IsDone() once a frame, then read
/// Reply(). Copies share the exchange, and dropping the last one cancels it.
class HttpRequest {
public:
    /// Posts a url-encoded form, its fields in the order given.
    static HttpRequest PostForm(const std::string& url, const std::vector<FormField>& fields = {},
                                const HttpLimits& limits = {});

    /// Asks for the headers alone.
    static HttpRequest Head(const std::string& url, const HttpLimits& limits = {});

    /// Moves the exchange on as far as it can go without waiting, and tells whether it has ended.
    bool IsDone() const;

    /// The outcome. Throws Error if the exchange has not ended.
    const HttpReply& Reply() const;

    /// Blocks until the exchange ends, at most for its time-out.
    HttpReply Wait() const;

private:
    class Exchange;

    explicit HttpRequest(std::shared_ptr<Exchange> exchange);

    std::shared_ptr<Exchange> exchange;
};

}  // namespace engine
