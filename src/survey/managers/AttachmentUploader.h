#pragma once

#include "survey/callers/FeedbackSubmitFile.h"
#include "survey/managers/FeedbackArchive.h"
#include "survey/managers/UploadCounts.h"

#include <deque>
#include <map>

namespace tavelin {

/// Uploads the files of an archive's accepted forms, one at a time for each form, and deletes each
/// once the server has it. A file that fails goes behind its form's other files, and the form
/// behind the other forms; once all of a form's files have failed one after the other, the form
/// rests for five minutes. So a file that never gets through keeps no other from its turn. What it
/// counts lives in the member's `UploadCounts`.
class AttachmentUploader final : public Object {
public:
    /// A request holds its whole file, up to 70 MB of Base64, and a backlog can be hundreds.
    static constexpr size_t mostAtOnce = 3;

    /// The requests carry the ids of `formSender`, so that files follow their form after a
    /// sign-out.
    AttachmentUploader(Ref<FeedbackArchive> archive, Ref<UploadCounts> counts,
                       Ref<RestServiceCaller> formSender)
        : archive_(std::move(archive)),
          counts_(std::move(counts)),
          formSender_(std::move(formSender)) {}

    /// Gives a turn to every accepted form that has files and none under way, and stores the
    /// archive. Each accepted file brings another pass.
    void pass();
    void cancel();
    bool isSending() const { return !sending_.empty(); }

private:
    using Entry = Ref<LocalArchivedFeedback>;
    using LocalFile = Ref<Local_ProjectFormFillFileViewModel>;

    bool mayReadFiles();
    void startWaiting();
    void sendNextFile(const Entry& entry);
    void send(const Entry& entry, const LocalFile& file);
    void accepted(const Entry& entry, const LocalFile& file);
    void failed(const Entry& entry, const LocalFile& file);
    bool hasTurn(const Entry& entry) const;
    /// Whether the form's files rest; wakes them at the end of the rest.
    bool rests(const Entry& entry);

    Ref<FeedbackArchive> archive_;
    Ref<UploadCounts> counts_;
    Ref<RestServiceCaller> formSender_;
    // All by fill id.
    std::map<QString, Ref<FeedbackSubmitFile>> sending_;
    std::map<QString, Timer> resting_;
    std::deque<Entry> waiting_;
    bool awaitsPermission_ = false;
};

} // namespace tavelin
