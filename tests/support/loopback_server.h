#pragma once

#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include <httplib.h>

/// A real HTTP server on this machine. Give it its routes, then start it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        release.set_value();
        stop();
    }

    void Start() {
        setenv("no_proxy", "127.0.0.1", 1);
        port = bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    std::string Url(const std::string& path = {}) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// A handler that does not answer until the server ends.
    Handler Silence() {
        return [this](const httplib::Request&, httplib::Response&) { released.wait(); };
    }

private:
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    int port = 0;
    std::jthread listener;
};
