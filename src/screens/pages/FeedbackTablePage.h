#pragma once

#include "content/pages/LinkData.h"
#include "screens/pages/TodoPage.h"

namespace tavelin {

class FeedBackTable;

/// The selected todo's sampling table. When the page has a link in its second group, a cell with
/// forms left goes into the form that was started, and the link is followed.
class FeedbackTablePage final : public TodoPage {
public:
    FeedbackTablePage();

    void setUp(const PageData& pageData) override;

private:
    void offerChoice(FeedBackTable& view, const TodoFormViewModel& todo);
    void take(quint32 column, quint32 row);

    Ref<DisplayObject> area_;
    LinkData next_;
};

} // namespace tavelin
