#pragma once

#include <memory>

inline namespace engine {

/// Has `release` called when the running engine ends. Throws when none is running.
void AtEngineEnd(void (*release)());

/// The running engine's one `T`, default-constructed on first use. It is destroyed with the engine,
/// after every scene object and before the locals that its constructor used. State that would be a
/// static lives here, so that engines can follow one another with nothing left over.
template <class T>
T& EngineLocal() {
    constinit static std::unique_ptr<T> instance;
    if (!instance) [[unlikely]] {
        auto made = std::make_unique<T>();
        AtEngineEnd([] { instance.reset(); });
        instance = std::move(made);
    }
    return *instance;
}

}  // namespace engine
