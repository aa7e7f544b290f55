#pragma once

#include "survey/records/TodoFormViewModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Fetches the member's todos.
class FeedbackTodoGetMine final : public CallerOf<RecordList<TodoFormViewModel>> {
public:
    explicit FeedbackTodoGetMine(const OfflineOptions& options = {})
        : CallerOf("feedback/todo/getmine", {}, options) {}

    void load() { loadParam(); }
};

} // namespace tavelin
