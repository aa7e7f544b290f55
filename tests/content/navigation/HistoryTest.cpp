/*
 * Follows the trail of visited pages through pushes, back steps and undo, and checks the events
 * that links turn into. The history is static, so the tests work on one shared trail, which
 * trail() writes out from the oldest entry to the newest. It begins with home, which is why most
 * expected trails do too.
 */
#include "content/navigation/History.h"

#include "content/pages/Contents.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

struct HistoryTest : RuntimeTest {
    HistoryTest() { Contents::setUp(); }

    // The default of -1 adds the link after all the others.
    static LinkData link(const QString& id, int level = -1) {
        return LinkData().createLinkFor(id, nullptr, level);
    }
    static QString trail() {
        QStringList ids;
        for (const LinkData& entry : History::history())
            ids << entry.id;
        return ids.join(' ');
    }
};

TEST_F(HistoryTest, TheLevelSaysWhatALinkReplaces) {
    // A level from 0 up keeps that many entries from the start: 2 keeps "home a", and 9, longer
    // than the trail, keeps everything. Negative levels cut from the end, though not by one entry
    // a step: -2 drops c, -3 drops a, b and c. INT_MIN has no positive counterpart in an int, so
    // plain negation would overflow.
    const std::pair<int, QString> cases[] = {
        {-1, "home a b c x"}, {-2, "home a b x"},  {-3, "home x"}, {INT_MIN, "x"}, {0, "x"},
        {2, "home a x"},      {9, "home a b c x"},
    };
    for (const auto& [level, expected] : cases) {
        History::reset();
        for (const char* id : {"a", "b", "c"})
            History::pushHistory(link(id));
        History::pushHistory(link("x", level));
        EXPECT_EQ(trail(), expected);
    }
}

TEST_F(HistoryTest, ABackStepCanBeUndoneUntilTheNextPush) {
    int notices = 0;
    History::historyDispatcher().addEventListener(Event::CHANGE, this, [&] { ++notices; });
    EXPECT_TRUE(History::isHistoryContainsThePageNamed("home"));
    History::pushHistory(link("a"));
    History::pushHistory(link("b"));
    // Home is still the first entry, yet the answer is no: the question is not put to the whole
    // trail.
    EXPECT_FALSE(History::isHistoryContainsThePageNamed("home"));
    EXPECT_FALSE(History::isHistoryContainsThePageNamed("b", 2));

    const AppEventContent back = History::lastPage();
    // The event has SkipHistory set, and the step itself has already dropped b.
    EXPECT_TRUE(back.myID == "a" && back.SkipHistory);
    EXPECT_EQ(trail(), "home a");
    EXPECT_TRUE(History::undoLastPageHisotry());
    EXPECT_EQ(trail(), "home a b");
    // Two pushes, one back step and one undo; the questions in between send nothing.
    EXPECT_EQ(notices, 4);

    History::pushHistory(link("c", 0));
    EXPECT_FALSE(History::undoLastPageHisotry());
    // With a single entry left, the step leads home and leaves the trail as it is.
    EXPECT_EQ(History::lastPage().myID, "home");
    EXPECT_EQ(trail(), "c");
}

TEST_F(HistoryTest, AnEventCarriesItsOwnLinkAndTheTargetPage) {
    // Home turns the default -1 into 0, so going there clears the trail.
    EXPECT_EQ(link("home").event().linkData.level, 0);
    EXPECT_EQ(link("dashboard_page").event().myType, "rudaZevi.ui.pages.dashboard.DashboardPage");

    const Ref<Object> record = make<Object>();
    const AppEventContent row(LinkData().createLinkFor("17", record));
    // "17" names no page, so the type is empty, while the record still travels with the event.
    EXPECT_EQ(row.myType, "");
    EXPECT_EQ(row.keep()->page()->dynamicData, record);
    EXPECT_EQ(AppEventContent::currentPage(), "17");

    const AppEvent refresh = AppEvent::refreshEvent().clone();
    EXPECT_EQ(refresh.myID, AppEvent::refresh);
    EXPECT_TRUE(AppEvent::isRefereshEvent(&refresh));
    EXPECT_FALSE(AppEvent::isRefereshEvent(&row));
}

} // namespace
} // namespace tavelin
