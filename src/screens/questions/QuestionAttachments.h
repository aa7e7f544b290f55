#pragma once

#include "media/camera/DeviceImage.h"
#include "runtime/core/Callback.h"
#include "runtime/io/FailedWrite.h"
#include "survey/records/FormItemGenerationDataViewModel.h"

#include <map>
#include <set>
#include <vector>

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
/// left. The member is told of every one that the disk refuses, each time: the first time while it
/// can still be recorded again. Such a recording is kept and tried once more at the end, unless a
/// new one takes its place, and one that is lost then is told as the form goes. No message
/// replaces an open dialog, which may hold an answer; they wait, in turn.
class QuestionAttachments final : public Object {
public:
    using Question = Ref<FormItemGenerationDataViewModel>;

    /// The page holds `lightImage_mc`, and `fullScreenImage_mc` with `lightImage2_mc` in it.
    explicit QuestionAttachments(const Ref<DisplayObjectContainer>& page);

    /// Offers the camera and the file picker; on iOS the camera opens at once.
    void attachTo(const Question& question);
    /// Ends the running recording, and starts one for `question` unless that is empty. One that
    /// `continues` is stored with the question's recording that ended last, in front of it, as one
    /// recording: the member took the question up again.
    void record(const Question& question, bool continues = false);
    /// Ends the running recording of `question`, the question on screen, which the member is
    /// about to leave. False when it could not be written: the member is told, and it is recorded
    /// anew, so that the answer can be given again. When a recording of the same question has been
    /// lost before, the member is told that it is held, and this gives true.
    bool keepRecording(const Question& question);
    /// The preview shows the photograph of the question on screen, and nothing for one without.
    void show(const Question& question);

    /// Stores the running recording and those that the disk refused. A photograph that is still
    /// being prepared goes to the same form when it is ready; anything else that arrives from now
    /// on is dropped, since the manager would open a new form for it. Answers what the caller has
    /// to tell the member, if anything: every recording lost now, and what was not told yet.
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
    /// The questions a recording of which could not be stored.
    std::set<int> lostBefore_;
    std::vector<WriteFailure> untold_;
    int shownItemId_ = -1;
    bool isClosed_ = false;
};

/// A message that stays until it is closed: what was not stored, why in the member's words, and
/// what to do about it. The system's reason goes to the log.
void showWriteFailure(const QString& headline, const FailedWrite& reason,
                      const QString& advice = {}, const Callback<>& onClose = nullptr);

} // namespace tavelin
