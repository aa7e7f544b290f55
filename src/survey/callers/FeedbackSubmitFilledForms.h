#pragma once

#include "survey/records/ProjectFormFillFormViewModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Posts filled forms. `data` stays empty.
class FeedbackSubmitFilledForms final : public CallerOf<QVariantMap> {
public:
    explicit FeedbackSubmitFilledForms(const OfflineOptions& options = {})
        : CallerOf("/Feedback/SubmitFilledForms", {}, options) {
        sendsUploads();
    }

    void load(const RecordList<ProjectFormFillFormViewModel>& projects) { loadParam(projects); }
    void loadUnknown(const QVariant& projects) { loadParam(projects); }

    /// After a result: the reply's `model`, which has a key for each accepted fill id.
    QVariantMap accepted() const {
        return JSONParser::parse(pureData()).toMap().value("model").toMap();
    }
};

} // namespace tavelin
