#pragma once

#include "content/pages/LinkData.h"
#include "screens/pages/TodoPage.h"

namespace tavelin {

class AppEventContent;

/// Puts one of the selected todo's locations into the form that was started, and opens the
/// questionnaire; at once when the todo has none.
class LocationSelector final : public TodoPage {
public:
    void setUp(const PageData& pageData) override;

private:
    void rowTapped(AppEventContent& event);

    LinkData next_;
};

} // namespace tavelin
