#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/scene/engine.h"

inline namespace engine {

/// The base of each outside service's interface. An engine has one client of each: the local one
/// that `Interface::MakeLocal` makes, unless another was installed.
template <class Interface>
class ServiceClient {
public:
    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;
    virtual ~ServiceClient() = default;

    static Interface& Current() {
        std::unique_ptr<Interface>& client = EngineLocal<Slot>().client;
        if (!client) client = Interface::MakeLocal();
        return *client;
    }

    /// Puts another client in place. Do it before the game first asks for one.
    template <std::derived_from<Interface> Client, class... Args>
    static Client& Install(Args&&... args) {
        auto client = std::make_unique<Client>(std::forward<Args>(args)...);
        Client& installed = *client;
        EngineLocal<Slot>().client = std::move(client);
        return installed;
    }

protected:
    ServiceClient() = default;

private:
    /// Runs at the start of each frame. This is where a client hands over its answers.
    virtual void Poll() {}

    struct Slot {
        Slot() {
            Engine::Current().During(Phase::Input, [this] {
                if (client) static_cast<ServiceClient&>(*client).Poll();
            });
        }

        std::unique_ptr<Interface> client;
    };
};

}  // namespace engine
