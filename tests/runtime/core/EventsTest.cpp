/*
 * Exercises event dispatch, callbacks, timers and number conversion. Listeners are registered with
 * an owner, and a dispatch calls them by priority and then by age. The tests change the listener
 * list, drop owners or throw while a dispatch is running, then look at the recorded notes and call
 * counts. Time moves through advance(), so timer and frame results are exact.
 */
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

using testing::ElementsAre;

constexpr EventType PING = "ping";

struct Counter : EventDispatcher {
    void count() { ++calls; }
    int calls = 0;
};

class Events : public RuntimeTest {
protected:
    // The closure keeps the pointer and not a copy of the text, so pass string literals.
    auto note(const char* text) {
        return [this, text] { notes.emplace_back(text); };
    }

    EventDispatcher sender;
    std::vector<std::string> notes;
};

TEST_F(Events, RunByPriorityThenInOrderUntilStopped) {
    sender.addEventListener(PING, this, note("first"));
    sender.addEventListener(PING, this, note("urgent"), 1);
    sender.addEventListener(PING, this, [](Event& event) {
        event.preventDefault();
        event.stopImmediatePropagation();
    });
    sender.addEventListener(PING, this, note("never"));

    // The result is false because a listener called preventDefault(); stopping the event is a
    // separate matter.
    EXPECT_FALSE(sender.dispatchEvent(Event(PING)));
    EXPECT_THAT(notes, ElementsAre("urgent", "first"));
}

TEST_F(Events, ChangesToTheListDuringADispatch) {
    const auto removed = make<Counter>();
    const auto added = make<Counter>();
    sender.addEventListener(PING, this, [&] {
        // The removed listener stands later in the list and must be skipped even in the dispatch
        // already under way, while the added one has to wait for the next.
        sender.removeEventListener(PING, removed.get(), &Counter::count);
        sender.addEventListener(PING, added.get(), &Counter::count);
    });
    sender.addEventListener(PING, removed.get(), &Counter::count);

    sender.dispatchEvent(Event(PING));
    EXPECT_EQ(added->calls, 0);
    sender.dispatchEvent(Event(PING));
    EXPECT_EQ(added->calls, 1) << "added twice, called once";
    EXPECT_EQ(removed->calls, 0);
}

TEST_F(Events, AnOwnerOutlivesItsRunningHandlerAndIsNotCalledAfterwards) {
    auto owner = make<Counter>();
    const Weak<Counter> watch = owner;
    sender.addEventListener(PING, owner.get(), [&, raw = owner.get()] {
        // This drops the last strong reference in the test, so the next line works only if the
        // dispatcher holds the owner until its handler returns.
        owner = nullptr;
        raw->count();
        notes.emplace_back("ran");
    });

    sender.dispatchEvent(Event(PING));
    sender.dispatchEvent(Event(PING));
    EXPECT_THAT(notes, ElementsAre("ran"));
    EXPECT_FALSE(sender.hasEventListener(PING));
    EXPECT_THROW(watch->count(), RuntimeError);
}

TEST_F(Events, CallbacksTakeTheArgumentOnlyWhenTheyDeclareIt) {
    auto counter = make<Counter>();
    int received = 0;
    const Callback<int> with{this, [&](int value) { received = value; }};
    const Callback<int> without{counter.get(), &Counter::count};
    with(7);
    without(7);

    EXPECT_TRUE(with.takesArgument());
    EXPECT_FALSE(without.takesArgument());
    EXPECT_EQ(received, 7);
    EXPECT_EQ(counter->calls, 1);
    counter = nullptr;
    EXPECT_FALSE(without);
    // With its owner gone, the callback tests as false and calling it does nothing.
    without(7);
}

TEST_F(Events, TimersAndFramesFollowTheClockAndSurviveErrors) {
    const auto frames = make<Counter>();
    frames->addEventListener(Event::ENTER_FRAME, this, [&] {
        // The first frame throws here, yet the counting listener after it still runs. That makes
        // the count 1, so later frames do not throw, and the total still reaches 60.
        if (frames->calls == 0)
            throw TextMessage("from a frame");
    });
    frames->addEventListener(Event::ENTER_FRAME, frames.get(), &Counter::count);
    Timer repeating;
    repeating.startRepeating(400, {this, note("tick")});
    Timer replaced;
    replaced.startOnce(100, {this, note("never")});
    // Starting again replaces the pending 100 ms run. In 1000 ms the notes therefore come at 400,
    // 500 and 800.
    replaced.startOnce(500, {this, note("once")});
    EventLoop::post([] { throw RuntimeError("from a timer"); });

    advance(1000);
    EXPECT_THAT(notes, ElementsAre("tick", "once", "tick"));
    EXPECT_EQ(frames->calls, 60);
    EXPECT_THAT(takeErrors(), ElementsAre("from a timer", "from a frame"));
}

TEST(Numbers, ConvertBothWays) {
    // These texts must come back unchanged, which pins the switch to exponents: 0.000001 stays
    // decimal, 1e-7 does not.
    for (const char* text : {"0", "-3", "0.1", "123456789012", "0.000001", "1e-7", "1.5e+21"})
        EXPECT_EQ(numberToText(toNumber(QString(text))), text);
    for (const char* text : {"30Z", "1,5", "nan", "inf", "0x", "-", "1 2"})
        EXPECT_TRUE(std::isnan(toNumber(QString(text)))) << text;
    EXPECT_EQ(toNumber(u" 0xFF "), 255);
    EXPECT_EQ(toNumber(u""), 0);
    EXPECT_EQ(toInt32(-3.7), -3);
    // Values wrap modulo 2 to the 32nd, so 4294967295 becomes -1 and, below, -1 becomes
    // 4294967295.
    EXPECT_EQ(toInt32(4294967295.0), -1);
    EXPECT_EQ(toUint32(-1), 4294967295u);
    EXPECT_EQ(toInt32(NaN), 0);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

} // namespace
} // namespace tavelin
