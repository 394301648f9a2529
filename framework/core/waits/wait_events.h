#pragma once

#include <functional>
#include <memory>

namespace Zentha::Common {

using ConditionalDelegate = std::function<bool()>;

/// A client that is stepped once a frame.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(float deltaTime) = 0;
};

namespace WaitUtil {

/// A countdown. Make one with `std::make_shared`: the scheduler shares it while it waits.
class CountdownEvent : public std::enable_shared_from_this<CountdownEvent> {
public:
    explicit CountdownEvent(int id = 0) : id(id) {}

    float Elapsed() const { return elapsed; }
    float ElapsedOffset() const { return elapsedOffset; }
    bool IsTimeOut() const { return elapsed >= waitTime; }
    float Remain() const { return IsTimeOut() ? 0 : waitTime - elapsed; }

    /// Copies everything but `autoRestart`.
    void Set(const CountdownEvent& other);
    void SetId(int value) { id = value; }
    void AddElapsedTime(float value) { elapsed += value; }

    /// Keeps a value for the caller until the next restart; the countdown does not use it.
    void SetElapsedOffset(float value) { elapsedOffset = value; }
    void Restart() { elapsed = elapsedOffset = 0; }

    /// Restarts and registers it.
    void Run();

    int id;  ///< Unless it is 0, a later countdown with the same id replaces this one.
    std::function<void(float)> doSomething;  ///< Given the overshoot, in seconds.
    ConditionalDelegate breakCondition;      ///< Ends the countdown without `doSomething`.
    float waitTime = 0;
    bool unscaledTime = false;
    bool autoRestart = false;

private:
    float elapsed = 0;
    float elapsedOffset = 0;
};

/// A wait for a condition, polled once a frame. Make one with `std::make_shared`.
class ConditionEvent : public std::enable_shared_from_this<ConditionEvent> {
public:
    explicit ConditionEvent(int id = 0) : id(id) {}

    void Set(const ConditionEvent& other) { *this = other; }

    /// Registers it.
    void Start();

    int id;                                ///< As a countdown's.
    ConditionalDelegate triggerCondition;  ///< A wait without one ends at once.
    std::function<void()> onTrigger;
    std::function<void()> onUpdate;  ///< Called in each step in which the condition is false.
};

}  // namespace WaitUtil

}  // namespace Zentha::Common
