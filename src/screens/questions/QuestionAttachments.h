#pragma once

#include "media/camera/DeviceImage.h"
#include "runtime/core/Callback.h"
#include "runtime/io/FailedWrite.h"
#include "survey/records/FormItemGenerationDataViewModel.h"

#include <map>
#include <set>

namespace tavelin {

class DisplayObjectContainer;
class KeyboardEvent;
class LightImage;
class RecordingLostEvent;

/// A write that the member has to hear of: what was not stored, why, and what to do.
struct WriteFailure {
    QString headline;
    FailedWrite reason;
    QString advice;
    bool isEmpty() const { return headline.isEmpty(); }
};

/// The photographs, picked files and recordings of one interview. Each goes to the question that it
/// was started for, whichever shows when it arrives. A recording is written as its question is
/// left. The member is told of one that the disk refuses, once for each question, while it can
/// still be recorded again; such a recording is kept and tried once more at the end, unless a new
/// one takes its place. No message replaces an open dialog, which may hold an answer.
class QuestionAttachments final : public Object {
public:
    using Question = Ref<FormItemGenerationDataViewModel>;

    /// The page holds `lightImage_mc`, and `fullScreenImage_mc` with `lightImage2_mc` in it.
    explicit QuestionAttachments(const Ref<DisplayObjectContainer>& page);

    /// Offers the camera and the file picker; on iOS the camera opens at once.
    void attachTo(const Question& question);
    /// Ends the running recording, and starts one for `question` unless that is empty.
    void record(const Question& question);
    /// Ends the running recording of `question`, the question on screen, which the member is
    /// about to leave. False when it could not be written and the member is being told: it is
    /// recorded anew, so that the answer can be given again. A second failure of the same question
    /// is not told again, and gives true.
    bool keepRecording(const Question& question);
    /// The preview shows the photograph of the question on screen, and nothing for one without.
    void show(const Question& question);

    /// Stores the running recording and those that the disk refused. A photograph that is still
    /// being prepared goes to the same form when it is ready; anything else that arrives from now
    /// on is dropped, since the manager would open a new form for it. Answers a failure that the
    /// caller has to tell the member, if there is one.
    WriteFailure close();

private:
    void keyPressed(KeyboardEvent& event);
    void openCamera(const Question& question);
    void tellNoPhotograph(CaptureFailure failure);
    void openPicker(const Question& question);
    bool attach(const Question& question, const QByteArray& bytes, const QString& extension);
    void photographTaken(const Question& question, const QByteArray& bytes);
    void preview(const QByteArray& bytes);
    void recordingLost(const RecordingLostEvent& event);
    void writeFailed(const WriteFailure& failure);
    void tellFailure();
    static QString recordingHeadline(const Question& question);

    Ref<LightImage> preview_;
    Ref<DisplayObjectContainer> fullScreen_;
    Ref<LightImage> fullPicture_;
    /// All by item id.
    std::map<int, QByteArray> photographs_;
    std::map<int, Question> recorded_;
    std::map<int, QByteArray> unwrittenRecordings_;
    /// The questions whose lost recording the member has heard of.
    std::set<int> toldLost_;
    WriteFailure untoldFailure_;
    int shownItemId_ = -1;
    bool isClosed_ = false;
};

/// A message that stays until it is closed: what was not stored, why in the member's words, and
/// what to do about it. The system's reason goes to the log.
void showWriteFailure(const QString& headline, const FailedWrite& reason,
                      const QString& advice = {}, const Callback<>& onClose = nullptr);

} // namespace tavelin
