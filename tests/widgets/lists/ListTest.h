#pragma once

#include "content/navigation/AppEventContent.h"
#include "runtime/art/ArtLibrary.h"
#include "support/SampleList.h"
#include "support/StageTest.h"
#include "widgets/WidgetsClasses.h"
#include "widgets/lists/DynamicLinks.h"

#include <set>

namespace tavelin {

/// Lists of 600 by 400 whose rows are 500 by 80, and so 100 apart.
class ListTest : public StageTest {
protected:
    ListTest() {
        registerWidgetsClasses();
        addArt(R"(
          <symbol name="TestRow" class="contents.displayPages.LinkItem">
            <rect w="500" h="80" radius="corner" fill="card" stroke="line"/>
            <clip symbol="TitleElement" x="16" y="18" w="468"/>
          </symbol>
          <symbol name="TestList" symbol="ListView" w="600" h="400">
            <clip symbol="TestRow"/>
          </symbol>)");
    }

    Ref<DynamicLinks> addList(const QString& symbol = "TestList") {
        auto list = stage()->addChild(ArtLibrary::create<DynamicLinks>(symbol));
        list->addEventListener(AppEvent::PAGE_CHANGES, this,
                               [this](AppEventContent& event) { selected << event.linkData.id; });
        return list;
    }
    /// Empty while that row is out of the display.
    Ref<LinkItem> row(int index) {
        for (const Ref<LinkItem>& each : findAll<LinkItem>()) {
            if (each->getIndex() == index)
                return each;
        }
        return nullptr;
    }
    QPointF cornerOf(int index) { return row(index)->getBounds().topLeft(); }
    /// The indices of the first and the last row in the display, which has all between them too.
    std::pair<int, int> window() {
        std::set<int> indices;
        for (const Ref<LinkItem>& each : findAll<LinkItem>())
            EXPECT_TRUE(indices.insert(each->getIndex()).second);
        if (indices.empty())
            return {-1, -1};
        EXPECT_EQ(*indices.rbegin() - *indices.begin() + 1, int(indices.size()));
        return {*indices.begin(), *indices.rbegin()};
    }
    void settle() { advance(4000); }

    QStringList selected;
};

} // namespace tavelin
