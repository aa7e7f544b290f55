/*
 * Uploads file records to the feedback service, either typed through load, which remembers them,
 * or as a loose value through loadUnknown, which leaves myFileList untouched.
 */
#pragma once

#include "survey/records/ProjectFormFillFileViewModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Posts attachments. `data` stays empty.
class FeedbackSubmitFile final : public CallerOf<QVariantMap> {
public:
    FeedbackSubmitFile() : CallerOf("/Feedback/SubmitFile", {}, {.offlineDataIsOK = false}) {
        sendsUploads();
    }

    /// What `load` was given last.
    RecordList<ProjectFormFillFileViewModel> myFileList;

    void load(RecordList<ProjectFormFillFileViewModel> fileList) {
        myFileList = std::move(fileList);
        // Sends the member, since the argument has been moved from.
        loadParam(myFileList);
    }
    void loadUnknown(const QVariant& projects) { loadParam(projects); }
};

} // namespace tavelin
