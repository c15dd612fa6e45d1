/*
 * Checks the order, identity, ownership and timing rules of an event dispatcher by watching which
 * listeners run. The fixture holds one dispatcher and one call log; listeners append to the log,
 * and a dispatch helper returns what a single dispatch added. Most tests register listeners,
 * dispatch, and compare the log with an expected sequence, often changing registrations and
 * dispatching again. The large test keeps its own model of the surviving registrations and
 * compares indexes instead of names.
 */
#include "engine/event_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::EventDispatcher;
using engine::ListenerPtr;
using engine::makeListener;

constexpr const char* kType = "ping";

class DispatcherTest : public ::testing::Test {
protected:
    // A listener that writes its name into calls.
    ListenerPtr named(const std::string& name)
    {
        // The lambda holds the fixture's pointer, so the listener may run only while the fixture
        // lives. Each call makes a new listener object, even for a name used before.
        return makeListener([this, name](Event&) { calls.push_back(name); });
    }

    std::vector<std::string> dispatch(const std::string& type = kType)
    {
        // Without this, the result would also contain the calls of earlier dispatches in the same
        // test.
        calls.clear();
        Event event(type);
        dispatcher.dispatchEvent(event);
        return calls;
    }

    EventDispatcher dispatcher;
    std::vector<std::string> calls;
};

TEST_F(DispatcherTest, CaptureFirstThenHigherPriorityThenRegistrationOrder)
{
    struct Registration {
        const char* name;
        bool capture;
        int priority;
    };
    // Capture outranks priority: capture-low at -1 still runs before high at 7. The three plain
    // listeners tie at 0 and keep the order in which they were added.
    const Registration registrations[] = {
        {"low", false, -5},   {"plain1", false, 0},      {"capture-low", true, -1}, {"high", false, 7},
        {"plain2", false, 0}, {"capture-high", true, 3}, {"plain3", false, 0},
    };
    std::vector<ListenerPtr> keep;
    for (const auto& r : registrations) {
        keep.push_back(named(r.name));
        dispatcher.addEventListener(kType, keep.back(), r.capture, r.priority);
    }
    const std::vector<std::string> expected{"capture-high", "capture-low", "high", "plain1", "plain2", "plain3", "low"};
    EXPECT_EQ(dispatch(), expected);
    EXPECT_EQ(dispatch("other"), std::vector<std::string>{});
}

TEST_F(DispatcherTest, RegisteringAgainChangesNothingButOtherCaptureFlagIsItsOwnRegistration)
{
    const auto a = named("a");
    const auto b = named("b");
    dispatcher.addEventListener(kType, a);
    dispatcher.addEventListener(kType, b);
    dispatcher.addEventListener(kType, a, false, 100);      // neither moves it forward
    dispatcher.addEventListener(kType, a, false, 0, true);  // nor makes it weak
    EXPECT_EQ(dispatch(), (std::vector<std::string>{"a", "b"}));

    // The same listener now has two registrations, so one dispatch runs it twice, the capture one
    // first.
    dispatcher.addEventListener(kType, a, true);
    EXPECT_EQ(dispatch(), (std::vector<std::string>{"a", "a", "b"}));

    // Removal matches the capture flag too: this takes off only the capture registration and
    // leaves the plain one in place.
    dispatcher.removeEventListener(kType, a, true);
    EXPECT_EQ(dispatch(), (std::vector<std::string>{"a", "b"}));
    dispatcher.removeEventListener(kType, a);
    EXPECT_EQ(dispatch(), std::vector<std::string>{"b"});
    EXPECT_TRUE(dispatcher.hasEventListener(kType));
    dispatcher.removeEventListener(kType, b);
    EXPECT_FALSE(dispatcher.hasEventListener(kType));
}

TEST_F(DispatcherTest, IdentityIsTheListenerObjectNotItsCode)
{
    const auto first = named("x");
    const auto second = named("x");
    dispatcher.addEventListener(kType, first);
    dispatcher.addEventListener(kType, second);
    dispatcher.addEventListener(kType, ListenerPtr(first));  // a copy of the same pointer
    EXPECT_EQ(dispatch(), (std::vector<std::string>{"x", "x"}));
}

TEST_F(DispatcherTest, WeakRegistrationIsDroppedOnceTheListenerIsGone)
{
    auto weak = named("weak");
    const auto strong = named("strong");
    dispatcher.addEventListener(kType, weak, false, 0, true);
    dispatcher.addEventListener(kType, strong);
    EXPECT_EQ(dispatch(), (std::vector<std::string>{"weak", "strong"}));

    // The local pointer was the last owner, so this ends the listener without any call to the
    // dispatcher.
    weak.reset();
    // A new listener may get the address of the one that is gone; it is a listener of its own.
    const auto again = named("again");
    dispatcher.addEventListener(kType, again);
    EXPECT_EQ(dispatch(), (std::vector<std::string>{"strong", "again"}));

    // A weak registration alone does not count as a listener once its listener is gone.
    auto lone = named("lone");
    dispatcher.addEventListener("lonely", lone, false, 0, true);
    EXPECT_TRUE(dispatcher.hasEventListener("lonely"));
    lone.reset();
    // No dispatch happens between the reset and this query, so the query itself must notice that
    // the listener has expired.
    EXPECT_FALSE(dispatcher.hasEventListener("lonely"));
}

TEST_F(DispatcherTest, StrongRegistrationKeepsTheListenerAlive)
{
    auto listener = named("kept");
    dispatcher.addEventListener(kType, listener);
    // From here the registration is the only owner.
    listener.reset();
    EXPECT_EQ(dispatch(), std::vector<std::string>{"kept"});
}

TEST_F(DispatcherTest, ChangesDuringADispatchCountFromTheNextOne)
{
    const auto late = named("late");
    const auto removed = named("removed");
    // Declared before changer because that lambda captures it by reference and reads it when it
    // runs; it must be assigned before the first dispatch.
    ListenerPtr self;
    const auto changer = makeListener([&](Event&) {
        calls.push_back("changer");
        dispatcher.addEventListener(kType, late);
        dispatcher.removeEventListener(kType, removed);
        dispatcher.removeEventListener(kType, self);
    });
    self = makeListener([&](Event&) { calls.push_back("self"); });
    dispatcher.addEventListener(kType, changer);
    dispatcher.addEventListener(kType, self);
    dispatcher.addEventListener(kType, removed);

    // The removed listener still has its turn although changer took it off earlier in this
    // dispatch, and late, added meanwhile, does not run.
    EXPECT_EQ(dispatch(), (std::vector<std::string>{"changer", "self", "removed"}));
    dispatcher.removeEventListener(kType, changer);
    EXPECT_EQ(dispatch(), std::vector<std::string>{"late"});
}

// Many listeners of one type, come and gone in every way, keep every rule. Registering and
// removing must not walk the whole list: this many would take minutes if they did (the
// test's time limit in CMake stops it then), and well under a second as they are.
TEST_F(DispatcherTest, ManyListenersOfOneTypeKeepEveryRule)
{
    constexpr int kCount = 200000;
    struct Expected {
        bool capture;
        int priority;
        int index;
    };
    std::vector<ListenerPtr> kept;
    std::vector<Expected> expected;
    std::vector<int> ran;
    kept.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        // The divisors 7, 5, 3 and 4 share no factor, so every mix of capture, priority, weakness
        // and removal turns up within 420 consecutive indexes.
        const bool capture = i % 7 == 0;
        const int priority = i % 5 - 2;
        const bool weak = i % 3 == 0;
        auto listener = makeListener([&ran, i](Event&) { ran.push_back(i); });
        dispatcher.addEventListener(kType, listener, capture, priority, weak);
        // The raised priority lies above the whole -2 to 2 range, so honouring it would break the
        // order. The call also leaves out the weak flag; turning the registration strong would
        // keep alive listeners expected to vanish.
        dispatcher.addEventListener(kType, listener, capture, priority + 9);  // changes nothing
        const bool removed = i % 4 == 1;
        if (removed)
            dispatcher.removeEventListener(kType, listener, capture);
        // The local pointer dies at the end of the iteration, so storing null leaves no owner.
        // Index 0 goes this way, while index 3 is weak but stays alive through kept.
        const bool gone = weak && i % 2 == 0;  // a weak listener whose last owner lets go
        kept.push_back(gone ? nullptr : listener);
        if (!removed && !gone)
            expected.push_back({capture, priority, i});
    }
    // Stability matters: entries equal in capture and priority stay in index order, which is their
    // registration order.
    std::stable_sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return a.capture != b.capture ? a.capture : a.priority > b.priority;
    });
    std::vector<int> want;
    for (const Expected& e : expected)
        want.push_back(e.index);

    Event event(kType);
    dispatcher.dispatchEvent(event);
    // Stops the test on a size difference, because the mismatch below reads as many elements from
    // want as ran has.
    ASSERT_EQ(ran.size(), want.size());
    EXPECT_TRUE(ran == want) << "first difference at position "
                             << std::mismatch(ran.begin(), ran.end(), want.begin()).first - ran.begin();

    // Listeners already removed, such as index 1, are removed a second time here, which must do no
    // harm. Expired ones are skipped, so their leftover registrations must not count in the final
    // check.
    for (int i = 0; i < kCount; ++i) {
        if (kept[static_cast<std::size_t>(i)])
            dispatcher.removeEventListener(kType, kept[static_cast<std::size_t>(i)], i % 7 == 0);
    }
    EXPECT_FALSE(dispatcher.hasEventListener(kType));
}

TEST_F(DispatcherTest, AListenerGetsTheDispatchedEventItself)
{
    Event* seen = nullptr;
    const auto listener = makeListener([&](Event& e) {
        seen = &e;
        e.preventDefault();
    });
    dispatcher.addEventListener(kType, listener);
    Event plain(kType);
    dispatcher.dispatchEvent(plain);
    EXPECT_EQ(seen, &plain);
    EXPECT_FALSE(plain.isDefaultPrevented());  // only a cancelable event can be stopped

    Event cancelable(kType, false, true);
    dispatcher.dispatchEvent(cancelable);
    EXPECT_TRUE(cancelable.isDefaultPrevented());
}

}  // namespace
