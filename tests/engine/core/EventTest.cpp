/*
 * Subscribes listeners to events, raises them and compares a shared log of calls, so both the
 * order and the number of calls are checked. One test changes the subscriptions from inside a
 * running raise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {

// Logs the call as a number: listener 2 with value 5 gives 205, and Other gives the same number
// negated.
struct Listener {
    std::vector<int>* Log;
    int Id;
    void OnValue(int v) { Log->push_back(Id * 100 + v); }
    void Other(int v) { Log->push_back(-(Id * 100 + v)); }
};

TEST(EventTest, UnsubscribeRemovesTheMatchingPairOnly) {
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::Other);
    event.Subscribe(&b, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(5);
    // The first listener still has Other subscribed: object and method must both match to be
    // removed.
    EXPECT_EQ(log, (std::vector<int>{-105, 205}));
}

TEST(EventTest, SamePairTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    std::vector<int> log;
    Listener a{&log, 1};
    Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Raise(1);
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<int>{101, 101, 102}));
}

TEST(EventTest, RaiseUsesTheListAsItStoodWhenItBegan) {
    std::vector<int> log;
    Event<int> event;
    Listener late{&log, 9};
    Listener* removed = nullptr;
    struct Mutator {
        Event<int>* E;
        Listener* Late;
        // A pointer to a pointer, because the mutator is built before the victim exists; removed
        // is filled in afterwards.
        Listener** Victim;
        void Act(int) {
            E->Subscribe(Late, &Listener::OnValue);
            E->Unsubscribe(*Victim, &Listener::OnValue);
        }
    } mutator{&event, &late, &removed};
    Listener victim{&log, 3};
    removed = &victim;
    // Subscribed first so that it runs before the victim and can still remove it within the same
    // raise.
    event.Subscribe(&mutator, &Mutator::Act);
    event.Subscribe(&victim, &Listener::OnValue);
    event.Raise(1);
    EXPECT_TRUE(log.empty()) << "the added listener waits for the next raise; the removed one is skipped";
    event.Unsubscribe(&mutator, &Mutator::Act);
    event.Raise(2);
    // Listener 9 with value 2, once: it had been added by a single call to Act.
    EXPECT_EQ(log, std::vector<int>{902});
}

TEST(EventTest, StartsWithADoNothingListener) {
    Event<> hub{Event<>::WithNoOpListener{}};
    EXPECT_EQ(hub.ListenerCount(), 1u);
    hub.Raise();
}

} // namespace
