#pragma once

#include "runtime/core/Callback.h"
#include "survey/records/FormItemGenerationDataViewModel.h"

#include <deque>
#include <map>

namespace tavelin {

class DisplayObjectContainer;
class LightImage;
class RecordingLostEvent;

/// The photographs, picked files and recordings of one interview. Each goes to the question that it
/// was started for, whichever shows when it arrives. One that the disk refuses is kept while the
/// member is asked whether to try again. It never replaces an open dialog, which may hold an
/// answer.
class QuestionAttachments final : public Object {
public:
    using Question = Ref<FormItemGenerationDataViewModel>;

    /// The page holds `lightImage_mc`, and `fullScreenImage_mc` with `lightImage2_mc` in it.
    explicit QuestionAttachments(const Ref<DisplayObjectContainer>& page);

    /// Offers the camera and the file picker; on iOS the camera opens at once.
    void attachTo(const Question& question);
    /// Ends the running recording, and starts one for `question` unless that is empty.
    void record(const Question& question);

    bool hasUnwrittenFile() const { return !unwritten_.empty(); }
    /// Whatever arrives from now on is dropped: the manager would open a new form for it.
    void close() { isClosed_ = true; }

private:
    struct Attachment {
        Question question;
        QByteArray bytes;
        QString extension;
        bool isPhotograph = false;
        QString failure;
    };

    void openCamera(const Question& question);
    void openPicker(const Question& question);
    void attach(Attachment file);
    void showPhotograph(const QByteArray& bytes);
    void recordingLost(const RecordingLostEvent& event);
    void keepForRetry(Attachment file);
    void offerRetry();

    Ref<LightImage> preview_;
    Ref<DisplayObjectContainer> fullScreen_;
    Ref<LightImage> fullPicture_;
    /// By item id.
    std::map<int, Question> recorded_;
    std::deque<Attachment> unwritten_;
    bool isClosed_ = false;
};

/// Says that something could not be stored and why, and asks whether to try again.
void askToStoreAgain(const QString& textId, const QString& reason, const Callback<>& yes,
                     const Callback<>& no = nullptr);

} // namespace tavelin
