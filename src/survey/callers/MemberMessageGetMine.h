/*
 * Requests messages, with or without a filter, and leaves the reply in `data`, from which
 * `pageData` builds a new page at each call.
 */
#pragma once

#include "content/pages/PageData.h"
#include "survey/records/MemberMessageViewModel.h"
#include "survey/records/MessageRequestViewModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Fetches the member's messages.
class MemberMessageGetMine final : public CallerOf<RecordList<MemberMessageViewModel>> {
public:
    explicit MemberMessageGetMine(const OfflineOptions& options = {})
        : CallerOf("/Member/MessageGetMine", {}, options) {}

    void load(const Ref<MessageRequestViewModel>& param = nullptr) {
        // A null `param` sends the request without a parameter.
        param ? loadParam(param) : loadParam();
    }

    /// One row for each message, in the reply's order.
    PageData pageData() const {
        // While `data` is empty the page has no rows.
        PageData page;
        for (const Ref<MemberMessageViewModel>& message : data)
            page.links1.push_back(message->linkData());
        return page;
    }
};

} // namespace tavelin
