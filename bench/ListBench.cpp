/*
 * Measures how smoothly a list of dashboard rows scrolls, and whether a frame costs more with
 * 5,000 rows than with 50. The fixture describes a page in art markup whose rows are CardRow
 * objects, and fling() fills its list, drives a finger over it and times each frame. The test
 * repeats short and long lists in turn and reduces the frames to a mean and a 99th percentile.
 * Names tie the parts together: the class and clip names in the markup are those that the code
 * registers and looks up.
 */
#include "Figures.h"
#include "runtime/art/ArtLibrary.h"
#include "support/SampleList.h"
#include "support/StageTest.h"
#include "widgets/WidgetsClasses.h"
#include "widgets/elements/TitleText.h"
#include "widgets/lists/DynamicLinks.h"

#include <QCoreApplication>

#include <numeric>

namespace tavelin {
namespace {

/// A dashboard row.
struct CardRow : LinkItem {
    // Looks the fields up by the clip names in the fixture's markup, so a renamed clip has to be
    // renamed in both places.
    void setUp(const LinkData& link) override {
        getChildByName<TitleText>("title_1_mc")
            ->setUp("سلامت خانوار-بهداشت دهان و دندان " + link.name);
        getChildByName<TitleText>("title_2_mc")->setUp("1405/09/28", {.arabicText = false});
        getChildByName<TitleText>("count_mc")->setUp(link.name.right(2));
    }
};

using Frames = std::vector<double>;

double mean(const Frames& frames) {
    return std::accumulate(frames.begin(), frames.end(), 0.0) / double(frames.size());
}

// Sorts its own copy, so the caller's frames keep their order. For the 696 frames of a fling()
// call the index is 696 * 99 / 100 = 689, which leaves the six slowest out. The list must not be
// empty.
double percentile99(Frames frames) {
    std::sort(frames.begin(), frames.end());
    return frames[frames.size() * 99 / 100];
}

class ListBench : public StageTest {
protected:
    ListBench() {
        options().size = {1280, 800};
        registerWidgetsClasses();
        ClassRegistry::add<CardRow>("bench.CardRow");
        // The row's class attribute has to match the name registered above, and "list" is the name
        // that fling() searches for.
        addArt(R"(
          <symbol name="CardPage">
            <rect x="-bleed" w="1024+2*bleed" h="768" fill="page"/>
            <clip name="list" symbol="ListView" x="margin" y="topBar" h="768-topBar-bottomBar">
              <clip class="bench.CardRow">
                <rect w="964" h="104" radius="corner" fill="card" stroke="line"/>
                <clip name="title_1_mc" symbol="TitleElement" x="128" y="10" w="812" bold="true"/>
                <clip name="title_2_mc" symbol="TitleElement" x="128" y="58" w="812" size="small"
                      color="quiet"/>
                <rect x="24" y="24" w="80" h="56" radius="28" fill="badge"/>
                <clip name="count_mc" symbol="TitleElement" x="24" y="30" w="80" bold="true"
                      align="center"/>
              </clip>
            </clip>
          </symbol>)");
        stage()->addChild(ArtLibrary::create<MovieClip>("CardPage"));
    }

    /// Milliseconds of input, logic and painting in each frame of flings down and up again, over
    /// the last 50 rows: there a long list has a place for all of its rows.
    Frames fling(int rowCount) {
        const auto list = find<DynamicLinks>("list");
        list->setUp(numberedLinks(rowCount));
        // With 50 rows the offset is 0, with 5,000 it is 4,950 row heights. Either way 50 rows lie
        // ahead, so both lengths are flung over the same distance.
        list->setAbsolutePose(NaN, -(rowCount - 50) * list->linkItemHeight());
        // Filling and moving the list is dealt with here, before the first timed frame.
        advanceFrames(1);
        QCoreApplication::processEvents();

        constexpr int flings = 12;
        constexpr int fingerFrames = 8;
        constexpr int glideFrames = 50;
        Frames frames;
        const int paintsBefore = view().paintCount();
        for (int fling = 0; fling < flings; ++fling) {
            // Two flings with the finger going up, then two with it going down, three times over
            // in the 12 flings.
            const QPointF step(0, fling % 4 < 2 ? -50 : 50);
            // Centres the stroke on (512, 384): with a step of -50 the finger starts at y = 384 +
            // 200 = 584 and after eight moves ends at 184.
            QPointF finger = QPointF(512, 384) - step * fingerFrames / 2;
            driver().press(finger);
            for (int frame = 0; frame < fingerFrames + glideFrames; ++frame) {
                frames.push_back(bestOf(1, [&] {
                    // Frames 0 to 7 move the finger, frame 8 lets go, and the rest up to frame 57
                    // only glide.
                    if (frame < fingerFrames)
                        driver().moveTo(finger += step);
                    else if (frame == fingerFrames)
                        driver().release(finger);
                    advanceFrames(1);
                    QCoreApplication::processEvents();
                }));
            }
        }
        saveShot("list-bench");
        // Guards the figures against a list that stands still, whose frames would be cheap: of 696
        // frames, more than 626 must have painted.
        EXPECT_GT(view().paintCount() - paintsBefore, int(frames.size()) * 9 / 10);
        return frames;
    }
};

TEST_F(ListBench, Fling) {
    // Of several rounds in turn, the one that the machine's other work disturbed least.
    double shortMean = INFINITY;
    // The two figures of the long list are minimised separately and may come from different
    // rounds.
    double longMean = INFINITY;
    double longSlowest = INFINITY;
    for (int round = 0; round < 5; ++round) {
        shortMean = std::min(shortMean, mean(fling(50)));
        const Frames frames = fling(5000);
        longMean = std::min(longMean, mean(frames));
        longSlowest = std::min(longSlowest, percentile99(frames));
    }
    reportLimit("list fling at 1280 x 800, 99 in 100 frames", longSlowest, 8, "ms");
    reportRatio("frame of a 5,000-row list", longMean, "50 rows", shortMean, 1.25);
}

} // namespace
} // namespace tavelin
