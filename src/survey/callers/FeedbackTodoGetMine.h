#pragma once

#include "survey/records/TodoFormViewModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Fetches the member's todos.
class FeedbackTodoGetMine final : public CallerOf<RecordList<TodoFormViewModel>> {
public:
    /// Each todo costs a form request, a map and its place in memory for the run: a list of more
    /// is refused, and the stored one stays.
    static constexpr qsizetype mostTodos = 500;

    explicit FeedbackTodoGetMine(const OfflineOptions& options = {})
        : CallerOf("feedback/todo/getmine", {}, options) {}

    void load() { loadParam(); }

protected:
    bool takeIfFits() override {
        if (data.size() <= mostTodos)
            return true;
        data = {};
        return false;
    }
};

} // namespace tavelin
