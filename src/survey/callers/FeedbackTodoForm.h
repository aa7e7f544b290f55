#pragma once

#include "survey/records/FormFormViewModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Fetches a todo's questionnaire.
class FeedbackTodoForm final : public CallerOf<Ref<FormFormViewModel>> {
public:
    explicit FeedbackTodoForm(const OfflineOptions& options = {})
        : CallerOf("/Feedback/Todo/Form", make<FormFormViewModel>(), options) {}

    void load(int todoId) { loadParam(QVariantMap{{"todoId", todoId}}); }
    /// The stored questionnaire, as one that stands in for the server's; false when none is stored.
    bool loadStored(int todoId) { return loadStoredParam(QVariantMap{{"todoId", todoId}}); }

private:
    Ref<RestFullJSONParser> read(const QByteArray& reply) override {
        // A nested record that one reply set to null could never be filled by the next.
        data->Form = make<FormViewModel>();
        data->Project = make<ProjectViewModel>();
        data->Items = make<FormGenerationDataViewModel>();
        return CallerOf::read(reply);
    }
};

} // namespace tavelin
