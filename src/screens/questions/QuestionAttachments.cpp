#include "screens/questions/QuestionAttachments.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "media/camera/DeviceImage.h"
#include "runtime/core/Log.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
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

} // namespace

void askToStoreAgain(const QString& textId, const QString& reason, const Callback<>& yes,
                     const Callback<>& no) {
    const SmartObject& texts = Contents::lang().t;
    // What stands before the system's reason is a path, of no use to the member.
    Hints::ask({},
               QStringList{texts[textId], reason.section(": ", -1), texts["try_again"]}.join(u'\n'),
               unowned([yes] { yes(); }), {.OnNotAccepted = no});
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
}

void QuestionAttachments::attachTo(const Question& question) {
    if (DevicePrefrence::isIOS())
        return openCamera(question);
    Hints::selector(QStringLiteral("نوع فایل را انتخاب کنید"), {},
                    {PopButtonData{.title = QStringLiteral("دوربین"), .id = cameraButton},
                     PopButtonData{.title = QStringLiteral("فایل"), .id = fileButton}},
                    {this,
                     [this, question](PopMenuEvent& pick) {
                         if (pick.buttonID == cameraButton)
                             openCamera(question);
                         else
                             openPicker(question);
                     }},
                    {.backButtonFrame = lesserLook});
}

void QuestionAttachments::record(const Question& question) {
    const Ref<FeedbackManager> manager = Manager::feedBackManager();
    if (!question)
        return manager->stopRecording();
    recorded_[question->Item->Id] = question;
    manager->addEventListener(RecordingLostEvent::RECORDING_LOST, this,
                              &QuestionAttachments::recordingLost);
    manager->recordSound(question);
}

void QuestionAttachments::openCamera(const Question& question) {
    const auto taken = [this, question] {
        if (const QByteArray bytes = DeviceImage::imageBytes(); !bytes.isEmpty())
            attach({question, bytes, ".jpg", true});
    };
    DeviceImage::getCameraImage({this, taken},
                                {.loadThisFileIfNotSupporting = DeviceImage::fallbackPicture});
}

void QuestionAttachments::openPicker(const Question& question) {
    const auto picked = [this, question] {
        attach({question, required(FileBrowser2::selectedFileBytes(), "The picked file's content"),
                required(FileBrowser2::selectedFile(), "The picked file").extension()});
    };
    FileBrowser2::browsToLoad({this, picked});
}

void QuestionAttachments::attach(Attachment file) {
    if (isClosed_)
        return Log::warning("A file has arrived after its form was closed, and is not attached");
    const Ref<FeedbackManager> manager = Manager::feedBackManager();
    if (!manager->attachFileForCurrenQuestion(file.bytes, file.extension, file.question))
        keepForRetry(std::move(file));
    else if (file.isPhotograph)
        showPhotograph(file.bytes);
}

void QuestionAttachments::showPhotograph(const QByteArray& bytes) {
    if (!Hints::isOpen())
        Hints::show(QStringLiteral("عکس شما دریافت شد"));
    preview_->setVisible(true);
    preview_->setUpBytes(bytes);
    fullPicture_->setUpBytes(bytes, {.loadInThisArea = true});
}

void QuestionAttachments::recordingLost(const RecordingLostEvent& event) {
    if (const auto found = recorded_.find(event.formItemId); found != recorded_.end() && !isClosed_)
        keepForRetry({found->second, event.wave, ".wav"});
}

void QuestionAttachments::keepForRetry(Attachment file) {
    file.failure = Manager::feedBackManager()->writeError();
    unwritten_.push_back(std::move(file));
    PopMenu1::popDispatcher().addEventListener(PopMenuEvent::POP_CLOSED, this,
                                               &QuestionAttachments::offerRetry);
    offerRetry();
}

void QuestionAttachments::offerRetry() {
    if (unwritten_.empty() || isClosed_ || Hints::isOpen())
        return;
    const auto retry = [this] {
        Attachment file = std::move(unwritten_.front());
        unwritten_.pop_front();
        attach(std::move(file));
    };
    askToStoreAgain("file_not_stored", unwritten_.front().failure, {this, retry},
                    {this, [this] { unwritten_.pop_front(); }});
}

} // namespace tavelin
