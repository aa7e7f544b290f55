#pragma once

#include "widgets/lists/LinkItem.h"

namespace tavelin {

/// A row of the messages: frame 1 unread, 2 read. Its `back_mc` marks an important message.
class MessageLinkItem final : public LinkItem {
public:
    void setUp(const LinkData& linkData) override;
};

} // namespace tavelin
