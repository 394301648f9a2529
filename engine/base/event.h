#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/guarded.h"
#include "engine/base/ref.h"

inline namespace engine {

/// Names one listener of one event. The default names none.
enum class ListenerId : std::uint32_t {};

/// The listener list behind every `Event`, whatever its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList& original);
    ListenerList(ListenerList&&) noexcept = default;
    ListenerList& operator=(const ListenerList&) = delete;
    ListenerList& operator=(ListenerList&& other) noexcept;
    ~ListenerList();

    void Remove(ListenerId id);

    /// Removes the listeners that this owner added.
    void RemoveOwnedBy(const Entity* owner);

    /// Removes every added listener. Bound ones stay.
    void RemoveAll();

    int ListenerCount() const;

protected:
    using Call = std::function<void(const void* arguments)>;

    ListenerId Append(const Entity* owner, bool bound, Call call);
    void Fire(const void* arguments);

private:
    struct Listener;
    struct State;

    template <class Matches>
    void RemoveWhere(Matches matches);

    // Shared with a raise under way, whose listeners may move or destroy the event itself.
    std::shared_ptr<State> state;
};

/// Calls its listeners in the order added. One added while it fires waits for the next raise, and
/// one removed is not called, nor is any once the event is destroyed. A listener may take the
/// event's arguments or none.
///
///     wallet.GoldChangeEvent.Add(this, &Overlay::ShowGold);   // by behaviour, at run time
///     button.clicked.Bind(manager, &GameManager::StartGame);  // by a scene or template
template <class... Args>
class Event : public ListenerList {
public:
    /// Adds a listener that stays until it is removed.
    template <class Callable>
    ListenerId Add(Callable callable) {
        return Append(nullptr, false, Adapt(std::move(callable)));
    }

    /// Adds a method of `owner`, or any callable, which is dropped when `owner` is destroyed.
    template <class Owner, class Callable>
    ListenerId Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Append(owner, false, Adapt(std::bind_front(callable, owner)));
        } else {
            return Append(owner, false, Adapt(std::move(callable)));
        }
    }

    /// Binds a method of `target`, with any fixed first arguments. A bound listener survives
    /// `RemoveAll`, and in a copy of its tree it calls the copy of `target`.
    template <class Target, class Method, class... Fixed>
    void Bind(Target& target, Method method, Fixed... fixed) {
        Append(&target, true, Adapt(std::bind_front(method, Ref<Target>(&target), fixed...)));
    }

    /// Binds any callable. It must hold scene things as `Ref`s, never as pointers or references.
    template <class Callable>
    void Bind(Callable callable) {
        Append(nullptr, true, Adapt(std::move(callable)));
    }

    void Raise(Args... args) {
        const Arguments arguments(args...);
        Fire(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Callable>
    static Call Adapt(Callable callable) {
        return [callable = std::move(callable)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Callable&, Args&...>) {
                std::apply(callable, *static_cast<const Arguments*>(arguments));
            } else {
                callable();
            }
        };
    }
};

}  // namespace engine
