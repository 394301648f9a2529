/*
 * Checks event dispatch with listeners that append a mark to one shared string. Each raise empties
 * that string first, so the text it returns names the listeners that were called, in calling
 * order. A listener can also unregister another one in the middle of a raise.
 */
#include "framework/core/events/event_dispatcher.h"

#include "engine/scene/component.h"
#include "tests/support/engine_test.h"

using namespace Zentha::Common;

namespace {

struct Knock : BaseEvent {};
struct Ring : BaseEvent {};

struct Ear : Component {
    Ear(std::string& heard, char mark) : heard(&heard), mark(mark) {}

    void Hear(const BaseEvent&) {
        *heard += mark;
        // This runs while Knock is still being raised, so the dispatcher has to cope with a
        // removal in mid-raise.
        if (silences) EventDispatcher::RemoveListener<Knock>(silences, &Ear::Hear);
    }

    std::string* heard;
    char mark;
    Ear* silences = nullptr;
};

class EventBus : public EngineTest {
protected:
    std::string Raise(const BaseEvent& event) {
        heard.clear();
        EventDispatcher::Raise(event);
        return heard;
    }

    std::string heard;
    Ear& a = SceneObject::Create().Add<Ear>(heard, 'a');
    Ear& b = SceneObject::Create().Add<Ear>(heard, 'b');
};

TEST_F(EventBus, AListenerIsAddedOnceAndHearsExactlyItsClass) {
    EventDispatcher::AddListener<Knock>(&a, &Ear::Hear);
    EventDispatcher::AddListener<Knock>(&a, &Ear::Hear);
    EventDispatcher::AddListener<Ring>(&a, &Ear::Hear);
    EventDispatcher::AddListener<BaseEvent>(&b, &Ear::Hear);
    EXPECT_EQ(Raise(Knock()), "a");
    // The Ring registration was turned down as well, because the same object and method were
    // already held under Knock. Together with b that leaves two lookups.
    EXPECT_EQ(Raise(Ring()), "");
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), 2);
}

TEST_F(EventBus, RemovingUnderTheWrongClassLeavesTheListenerRemovable) {
    EventDispatcher::AddListener<Knock>(&a, &Ear::Hear);
    EventDispatcher::RemoveListener<Ring>(&a, &Ear::Hear);
    EXPECT_EQ(Raise(Knock()), "a");
    EventDispatcher::RemoveListener<Knock>(&a, &Ear::Hear);
    EXPECT_EQ(Raise(Knock()), "");
}

TEST_F(EventBus, ARemovalCountsFromTheNextRaiseAndADestroyedListenerIsNotCalled) {
    a.silences = &b;
    EventDispatcher::AddListener<Knock>(&a, &Ear::Hear);
    EventDispatcher::AddListener<Knock>(&b, &Ear::Hear);
    // a removes b before b has its turn, yet b still hears this raise; the next one reaches a
    // alone.
    EXPECT_EQ(Raise(Knock()), "ab");
    EXPECT_EQ(Raise(Knock()), "a");
    a.Object().DestroyNow();
    EXPECT_EQ(Raise(Knock()), "");
}

}  // namespace
