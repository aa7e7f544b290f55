#pragma once

#include "content/pages/LinkData.h"
#include "shell/containers/PageContentBaseClass.h"

namespace tavelin {

class AppEventContent;
class DynamicLinks;

/// The member's messages: those at hand at once, and then whatever the server has now.
class MessagesPage final : public PageContentBaseClass {
public:
    MessagesPage();

    void setUp(const PageData& pageData) override;

private:
    void UnLoad(Event& event) override;

    void showMessages();
    void rowTapped(AppEventContent& event);

    Ref<DynamicLinks> list_;
    LinkData next_;
};

} // namespace tavelin
