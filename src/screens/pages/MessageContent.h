#pragma once

#include "shell/containers/PageContentBaseClass.h"

namespace tavelin {

struct MemberMessageViewModel;

/// The message that was selected when the page was built.
class MessageContent final : public PageContentBaseClass {
public:
    MessageContent();

    void setUp(const PageData& pageData) override;

private:
    Ref<MemberMessageViewModel> message_;
};

} // namespace tavelin
