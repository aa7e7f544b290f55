#pragma once

#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Tells the server which todos have reached the device. `data` stays 0.
class FeedbackTodoAcknowledge final : public CallerOf<int> {
public:
    FeedbackTodoAcknowledge()
        : CallerOf("/Feedback/Todo/Acknowledge", 0, {.offlineDataIsOK = false}) {}

    /// The ids of the todos.
    void load(const std::vector<int>& formLists) { loadParam(formLists); }
};

} // namespace tavelin
