/*
 * Runs a HEAD or a form POST over libcurl without blocking the caller. Exchange couples one
 * transfer with a driver of its own, and each Advance does the work that is possible at that
 * moment. Received bytes gather in the reply, and End adds the status and any error text; until
 * then Reply throws. Wait alternates such steps with short pauses.
 */
#include "engine/services/http_request.h"

#include <curl/curl.h>

#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/base/error.h"

inline namespace engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(void* handle) const { Release(handle); }
};

std::string PercentEncode(std::string_view text) {
    // A length of 0 would make curl_easy_escape measure the text with strlen, but a string_view
    // need not end in a zero.
    if (text.empty()) return {};
    const std::unique_ptr<char, Releaser<curl_free>> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!encoded) throw Error("Cannot encode a form field");
    return encoded.get();
}

std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string body;
    for (const FormField& field : fields) {
        // Fields a = 1 and b = "x y" give "a=1&b=x%20y".
        if (!body.empty()) body += '&';
        body += PercentEncode(field.name) + '=' + PercentEncode(field.value);
    }
    return body;
}

}  // namespace

class HttpRequest::Exchange {
public:
    /// With a form it is a POST, without one a HEAD.
    Exchange(const std::string& url, const std::optional<std::string>& form,
             const HttpLimits& limits)
        : maxReplyBytes(limits.maxReplyBytes) {
        if (!driver || !transfer) throw Error("Cannot start an HTTP request");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeOut.count()));
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (form) {
            // Copied, as the form is gone once PostForm returns. No size is set, so libcurl
            // measures it with strlen, which works because encoded text holds no zero byte. An
            // empty form still makes a POST.
            Set(CURLOPT_COPYPOSTFIELDS, form->c_str());
        } else {
            Set(CURLOPT_NOBODY, 1L);
        }
        curl_multi_add_handle(driver.get(), transfer.get());
        Advance();
    }

    // libcurl keeps the addresses of this object and its error buffer, so it must stay where it
    // was made.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    // The transfer has to be detached before either handle is released, and the members go after
    // this body.
    ~Exchange() { curl_multi_remove_handle(driver.get(), transfer.get()); }

    /// Returns whether the exchange has ended.
    bool Advance() {
        if (ended) return true;
        int count = 0;
        if (curl_multi_perform(driver.get(), &count) != CURLM_OK) {
            End(CURLE_FAILED_INIT);
        } else if (const CURLMsg* message = curl_multi_info_read(driver.get(), &count)) {
            // The driver carries a single transfer, so a message means that this one has finished.
            End(message->data.result);
        }
        return ended;
    }

    void WaitForTraffic() { curl_multi_poll(driver.get(), nullptr, 0, 100, nullptr); }

    const HttpReply& Reply() const {
        if (!ended) throw Error("The HTTP request has not ended yet");
        return reply;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(transfer.get(), option, value);
    }

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* owner) {
        Exchange& self = *static_cast<Exchange*>(owner);
        const std::size_t length = size * count;
        // Taking less than was offered makes libcurl stop with CURLE_WRITE_ERROR, which End
        // reports as an oversized reply. With a limit of 1000 and 900 held, a piece of 100 fits,
        // but one of 200 is dropped whole.
        if (self.reply.body.size() + length > self.maxReplyBytes) return 0;
        self.reply.body.append(data, length);
        return length;
    }

    void End(CURLcode result) {
        ended = true;
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(transfer.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        reply.status = static_cast<int>(status);
        // libcurl gives -1 for an unknown length; contentLength then keeps its default.
        if (length >= 0) reply.contentLength = length;

        if (result == CURLE_WRITE_ERROR) {
            reply.networkError = fmt::format("The reply is larger than {} bytes", maxReplyBytes);
        } else if (result != CURLE_OK) {
            // The buffer starts zeroed, so a zero first character means that libcurl wrote no text
            // of its own. A status such as 404 does not count as a network error.
            reply.networkError = errorText.front() ? errorText.data() : curl_easy_strerror(result);
        }
    }

    std::size_t maxReplyBytes;
    bool ended = false;
    HttpReply reply;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    // The transfer comes first: making one is what sets the library up.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> transfer{curl_easy_init()};
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> driver{curl_multi_init()};
};

HttpRequest::HttpRequest(std::shared_ptr<Exchange> exchange) : exchange(std::move(exchange)) {}

HttpRequest HttpRequest::PostForm(const std::string& url, const std::vector<FormField>& fields,
                                  const HttpLimits& limits) {
    return HttpRequest(std::make_shared<Exchange>(url, EncodeForm(fields), limits));
}

HttpRequest HttpRequest::Head(const std::string& url, const HttpLimits& limits) {
    return HttpRequest(std::make_shared<Exchange>(url, std::nullopt, limits));
}

// More than a query: it moves the transfer on, so a request that nobody polls stands still.
bool HttpRequest::IsDone() const { return exchange->Advance(); }

const HttpReply& HttpRequest::Reply() const { return exchange->Reply(); }

HttpReply HttpRequest::Wait() const {
    while (!IsDone()) exchange->WaitForTraffic();
    return Reply();
}

}  // namespace engine
