#include "screens/questions/QuestionAttachments.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "foundation/storage/StorageNotice.h"
#include "media/camera/DeviceImage.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "survey/managers/Manager.h"
#include "widgets/elements/LightImage.h"
#include "widgets/picker/FileBrowser2.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopMenu1.h"

namespace tavelin {

namespace {

constexpr int cameraButton = 1;
constexpr int fileButton = 2;
constexpr int lesserLook = 3;
/// Ahead of the shell, which would take the back key for a page change.
constexpr int beforeThePage = 1;

} // namespace

void showWriteFailure(const QString& headline, const FailedWrite& reason, const QString& advice,
                      const Callback<>& onClose) {
    // The system's reason is in English, and goes to the log alone.
    QString why;
    if (reason.isWantOfRoom())
        why = Contents::lang().t["storage_full_free_room"];
    else if (!reason.isEmpty())
        why = Contents::lang().t["storage_refused"];
    if (!reason.isEmpty()) {
        StorageNotice::told();
        Log::warning("The member is told of a failed write: " + reason.reason);
    }
    const QStringList lines{headline, why, advice};
    Hints::show(lines.join(u'\n').trimmed(), {.delyTime = 0, .onClose = onClose});
}

QuestionAttachments::QuestionAttachments(const Ref<DisplayObjectContainer>& page)
    : preview_(page->getChildByName<LightImage>("lightImage_mc")),
      fullScreen_(page->getChildByName<DisplayObjectContainer>("fullScreenImage_mc")),
      fullPicture_(fullScreen_->getChildByName<LightImage>("lightImage2_mc")) {
    preview_->setButtonMode(true);
    preview_->addEventListener(MouseEvent::CLICK, this, [this] {
        preview_->stage()->dropFocus();
        fullScreen_->setVisible(true);
    });
    fullScreen_->addEventListener(MouseEvent::CLICK, this,
                                  [this] { fullScreen_->setVisible(false); });
    service<Application>().addEventListener(KeyboardEvent::KEY_DOWN, this,
                                            &QuestionAttachments::keyPressed, beforeThePage);
}

void QuestionAttachments::keyPressed(KeyboardEvent& event) {
    // Back closes the photograph before it asks to leave the form; an open dialog comes first.
    if (!event.isBack() || !fullScreen_->visible() || !fullScreen_->stage() || PopMenu::isOpen())
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    fullScreen_->setVisible(false);
}

void QuestionAttachments::attachTo(const Question& question) {
    if (DevicePrefrence::isIOS())
        return openCamera(question);
    const SmartObject& texts = Contents::lang().t;
    Hints::selector(texts["attach_source_title"], {},
                    {PopButtonData{.title = texts["attach_camera"], .id = cameraButton},
                     PopButtonData{.title = texts["attach_file"], .id = fileButton}},
                    {this,
                     [this, question](PopMenuEvent& pick) {
                         if (pick.buttonID == cameraButton)
                             openCamera(question);
                         else
                             openPicker(question);
                     }},
                    {.backButtonFrame = lesserLook});
}

void QuestionAttachments::record(const Question& question, bool continues) {
    const Ref<FeedbackManager> manager = Manager::feedBackManager();
    if (!question)
        return manager->stopRecording();
    recorded_[question->Item->Id] = question;
    manager->addEventListener(RecordingLostEvent::RECORDING_LOST, this,
                              &QuestionAttachments::recordingLost);
    manager->recordSound(question, continues);
    // The new recording takes the place of the question's earlier one, or holds it.
    unwrittenRecordings_.erase(question->Item->Id);
}

bool QuestionAttachments::keepRecording(const Question& question) {
    if (!question)
        return true;
    const int itemId = question->Item->Id;
    const bool wasLostBefore = lostBefore_.contains(itemId);
    Manager::feedBackManager()->stopRecording();
    if (!unwrittenRecordings_.contains(itemId) || wasLostBefore)
        return true;
    record(question);
    return false;
}

WriteFailure QuestionAttachments::close() {
    isClosed_ = true;
    const Ref<FeedbackManager> manager = Manager::feedBackManager();
    manager->stopRecording();
    QStringList lost;
    for (const auto& [itemId, wave] : std::exchange(unwrittenRecordings_, {})) {
        if (!manager->attachFileForCurrenQuestion(wave, ".wav", recorded_.at(itemId)))
            lost += recordingHeadline(recorded_.at(itemId));
    }
    // What has not been told yet goes with the form's last message, whatever it was.
    std::vector<WriteFailure> untold = std::exchange(untold_, {});
    if (!lost.isEmpty())
        untold.push_back({lost.join(u'\n'), manager->writeError(),
                          Contents::lang().t["recording_goes_without"]});
    if (untold.empty())
        return {};
    QStringList headlines;
    for (const WriteFailure& failure : untold)
        headlines += failure.headline;
    return {headlines.join(u'\n'), untold.back().reason, untold.back().advice};
}

void QuestionAttachments::openCamera(const Question& question) {
    // The picture that ships for a device without a camera serves a developer's run alone: in any
    // other, it would reach the server as the interviewer's photograph.
    const bool isDebugging = DevicePrefrence::isDebuggingMode();
    // The manager holds the photograph's way back: the form may be handed over, and this page
    // gone, before the photograph is ready.
    const Ref<FeedbackManager> manager = Manager::feedBackManager();
    const auto taken = [fillId = manager->currentFillId(), question,
                        attachments = Weak<QuestionAttachments>(this)] {
        const QByteArray bytes = DeviceImage::imageBytes();
        const Ref<QuestionAttachments> self = attachments.lock();
        if (bytes.isEmpty()) {
            // A member who closed the camera knows; one whose camera gave nothing must be told.
            if (self && !self->isClosed_ && DeviceImage::failure() != CaptureFailure::None)
                self->tellNoPhotograph(DeviceImage::failure());
            return;
        }
        if (!self || self->isClosed_) {
            Manager::feedBackManager()->attachLateFile(fillId, bytes, ".jpg", question);
        } else if (self->attach(question, bytes, ".jpg")) {
            self->photographTaken(question, bytes);
        }
    };
    DeviceImage::getCameraImage(
        {manager.get(), taken},
        {.loadThisFileIfNotSupporting = isDebugging ? DeviceImage::fallbackPicture : QString()});
}

void QuestionAttachments::tellNoPhotograph(CaptureFailure failure) {
    const char* const textId = failure == CaptureFailure::NoCamera       ? "no_camera_found"
                               : failure == CaptureFailure::NotPermitted ? "camera_not_permitted"
                                                                         : "camera_failed";
    // Like a failed write, it waits for an open dialog, which may hold an answer.
    writeFailed({Contents::lang().t[textId], {}, {}});
}

void QuestionAttachments::openPicker(const Question& question) {
    const auto picked = [this, question] {
        attach(question, required(FileBrowser2::selectedFileBytes(), "The picked file's content"),
               required(FileBrowser2::selectedFile(), "The picked file").extension());
    };
    FileBrowser2::browsToLoad({this, picked});
}

bool QuestionAttachments::attach(const Question& question, const QByteArray& bytes,
                                 const QString& extension) {
    if (isClosed_) {
        Log::warning("A file has arrived after its form was closed, and is not attached");
        return false;
    }
    const bool isWritten =
        Manager::feedBackManager()->attachFileForCurrenQuestion(bytes, extension, question);
    if (!isWritten)
        writeFailed({Contents::lang().t["file_not_stored"],
                     Manager::feedBackManager()->writeError(), Contents::lang().t["take_again"]});
    return isWritten;
}

void QuestionAttachments::show(const Question& question) {
    shownItemId_ = question->Item->Id;
    if (const auto photograph = photographs_.find(shownItemId_); photograph != photographs_.end())
        return preview(photograph->second);
    preview_->setVisible(false);
    fullScreen_->setVisible(false);
}

void QuestionAttachments::photographTaken(const Question& question, const QByteArray& bytes) {
    if (!Hints::isOpen())
        Hints::show(Contents::lang().t["photo_received"]);
    photographs_[question->Item->Id] = bytes;
    // A late one stays with its own question.
    if (question->Item->Id == shownItemId_)
        preview(bytes);
}

void QuestionAttachments::preview(const QByteArray& bytes) {
    preview_->setVisible(true);
    preview_->setUpBytes(bytes);
    fullPicture_->setUpBytes(bytes, {.loadInThisArea = true});
}

void QuestionAttachments::recordingLost(const RecordingLostEvent& event) {
    if (!recorded_.contains(event.formItemId))
        return;
    unwrittenRecordings_[event.formItemId] = event.wave;
    if (isClosed_)
        return;
    // Each loss is told. The first time the member can record the answer again; a recording that
    // cannot be stored twice is held, and tried once more as the form is stopped.
    const bool isAgain = !lostBefore_.insert(event.formItemId).second;
    writeFailed({recordingHeadline(recorded_.at(event.formItemId)),
                 Manager::feedBackManager()->writeError(),
                 Contents::lang().t[isAgain ? "recording_kept" : "record_again"]});
}

QString QuestionAttachments::recordingHeadline(const Question& question) {
    // The question on screen may be another by now.
    return QString(Contents::lang().t["recording_not_stored"]).replace("%1", question->Item->Title);
}

void QuestionAttachments::writeFailed(const WriteFailure& failure) {
    untold_.push_back(failure);
    PopMenu1::popDispatcher().addEventListener(PopMenuEvent::POP_CLOSED, this,
                                               &QuestionAttachments::tellFailure);
    tellFailure();
}

void QuestionAttachments::tellFailure() {
    if (!untold_.empty() && !Hints::isOpen()) {
        const WriteFailure failure = untold_.front();
        untold_.erase(untold_.begin());
        showWriteFailure(failure.headline, failure.reason, failure.advice);
    }
}

} // namespace tavelin
