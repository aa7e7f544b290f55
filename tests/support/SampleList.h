#pragma once

#include "content/pages/PageData.h"

namespace tavelin {

/// A page record with rows that are named, and whose ids are, "0", "1" and so on.
inline PageData numberedLinks(int count, const QString& pageId = "") {
    PageData page;
    page.id = pageId;
    for (int index = 0; index < count; ++index) {
        const QString number = QString::number(index);
        page.links1.push_back(LinkData().createLinkFor(number, nullptr, -1, number));
    }
    return page;
}

} // namespace tavelin
