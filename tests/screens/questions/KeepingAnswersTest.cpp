// Whatever happens during an interview, what was answered reaches the server, once and unchanged.

#include "media/camera/DeviceImage.h"
#include "media/recorder/SoundRecorder.h"
#include "runtime/device/SystemFacts.h"
#include "screens/questions/DentalItem.h"
#include "screens/questions/InterviewTest.h"
#include "support/FakeCamera.h"
#include "support/FaultyFileWrites.h"
#include "widgets/fields/PopField.h"
#include "widgets/picker/FileBrowser2.h"

#include <QDir>
#include <QUrl>
#include <QtEndian>

namespace tavelin {
namespace {

class KeepingAnswers : public InterviewTest {
protected:
    // One option is enough here. The attachment flag is set on the question itself, and it has to
    // be set before the interview is begun.
    void addQuestionWithFiles() { sample.add(Single, 1)->Item->IsImageAttachmentEnabled = true; }
    void tapAttach(const QString& source) {
        tapNamed("attach_mc");
        tapDialogButton(source);
    }
    void waitForDialog() {
        // The comma runs one frame and then asks whether a dialog is open, so the wait itself
        // drives the animation. A failed ASSERT_TRUE returns from this helper alone, and the test
        // that called it goes on.
        ASSERT_TRUE(waitUntil([&] { return advanceFrames(1), PopMenu1::isOpen(); }));
        settle();
    }
    /// Takes a photograph for the question on screen and closes the notice that it was received.
    void photograph() {
        tapAttach("attach_camera");
        waitForDialog();
        tapDialogButton("back");
    }
    /// What the server has written for the form.
    QStringList receivedFiles() {
        // Delivery needs time to run, so two seconds pass before the folder is read. The form's
        // key names that folder, and sorting by name gives the tests a fixed order to compare
        // with.
        pass(2000);
        return QDir(scratchPath("received/" + server.receivedForms().firstKey()))
            .entryList(QDir::Files, QDir::Name);
    }
    /// In Persian alone: what was not stored, that the device is full, and what to do.
    bool reportsFailure(const QString& textId, const QString& adviceId = {}) {
        // Without an advice id the expected text ends after its second line, with no trailing line
        // break.
        const QString advice = adviceId.isEmpty() ? QString() : u'\n' + text(adviceId);
        return dialogShows(text(textId) + u'\n' + text("storage_full_free_room") + advice);
    }
    // Questions count from one here and the list counts from zero, so recordingOf(2) takes the
    // title at index 1.
    QString recordingOf(int question) {
        return text("recording_not_stored")
            .replace("%1", sample.form->Items->Items.at(question - 1)->Item->Title);
    }
};

// An editor is left in four ways: by Next, by Previous, by a chip and by Back. Each has to store
// the open text without a separate confirmation. Question 2 is visited twice and its second visit
// appends, so "b" and "B" arrive as "bB". Question 4 is never typed in and sends nothing.
TEST_F(KeepingAnswers, TextInTheOpenEditorCountsOnEveryWayOut) {
    for (int i = 0; i < 4; ++i)
        sample.add(Text);
    begin();
    next();
    driver().type("b");
    next();
    driver().type("c");
    previous();
    driver().type("B");
    tap(chip(1));
    driver().type("a");
    pressBack();
    tapDialogButton("yes");
    // Each string reads as question, option id and free text; a text question has option id 0. The
    // order is that of the last change: question 2 was changed again after question 3 and so comes
    // behind it.
    EXPECT_EQ(receivedAnswers(), (QStringList{"3:0:c", "2:0:bB", "1:0:a"}));
    // Leaving by Back sends status 2, whereas the submitted forms in these tests arrive with
    // status 1.
    EXPECT_EQ(receivedStatus(), 2);
    EXPECT_EQ(pageId(), "form_detail_page");
}

// Both dialogs are answered with no once, and neither may send or close anything. Question 1 opens
// with an empty editor and is passed without typing, so only the tapped option of question 2, id
// 201, is in the form.
TEST_F(KeepingAnswers, NoLeavesEverythingAsItWasAndAnUntouchedFieldAnswersNothing) {
    sample.add(Text);
    sample.add(Single, 1);
    begin();
    pressBack();
    EXPECT_TRUE(dialogShows("do_you_want_to_leave"));
    tapDialogButton("no");
    next();
    tap(option(0));
    next();
    EXPECT_TRUE(dialogShows("questions_finished_save_it"));
    tapDialogButton("no");
    EXPECT_TRUE(server.receivedForms().isEmpty());
    submit();
    EXPECT_EQ(receivedAnswers(), QStringList{"2:201:"});
    EXPECT_EQ(pageId(), "form_detail_page");
}

// After yes the page stays on the stage for some frames while it leaves. Taps in that time must
// not submit a second form, change the question or choose an option.
TEST_F(KeepingAnswers, TapsOnThePageThatIsPlayingOutChangeNothing) {
    sample.add(Single, 1)->Item->IsVoiceRecordingEnabled = true;
    sample.add(Single, 1);
    begin();
    next();
    next();
    // The place of the button is kept as a point, so the second tap falls on the same spot even if
    // the dialog has begun to close.
    const QPointF yes = findText(text("yes"))->getBounds().center();
    // The targets are looked up before yes is tapped, since they could not be relied on to be
    // found once the page is leaving. The loop ends when the first of them has lost its stage, or
    // after ten frames.
    const Ref<DisplayObject> targets[] = {find("preve_mc"), find("next_mc"), option(0)};
    driver().tap(yes);
    driver().tap(yes);
    for (int frame = 0; frame < 10 && targets[0]->stage(); ++frame) {
        for (const auto& target : targets)
            driver().tap(target);
        advanceFrames(1);
    }
    settle();
    EXPECT_EQ(archived().size(), 1);
    EXPECT_EQ(receivedAnswers(), QStringList{});
    EXPECT_FALSE(PopMenu1::isOpen());
}

// The taps go straight to the driver with only advance(100) after them, so the next tap may come
// while a dialog is still moving. Neither may be swallowed: the tooth gets option 101, and after
// no the second option of question 2 gives 202.
TEST_F(KeepingAnswers, AQuickTapIntoOrAfterADialogCounts) {
    sample.add(Dental, 3);
    sample.add(Single, 2);
    begin();
    driver().tap(find<DentalItem>());
    advance(100);
    tapDialogButton("گزینه 101");

    next();
    next();
    driver().tap(findText(text("no")));
    advance(100);
    tap(option(1));
    EXPECT_EQ(answers(), (QStringList{"1:101:", "2:202:"}));
}

TEST_F(KeepingAnswers, ARefreshThatRemovesTheTodoDoesNotDisturbTheInterview) {
    sample.add(Single, 1);
    sample.add(Single, 1);
    begin();
    tap(option(0));
    editTodo(SampleForm::todoId, [](QJsonObject& todo) { todo = {}; });
    refreshTodos();
    next();
    tap(option(0));
    submit();
    const auto form = archived().front()->form;
    EXPECT_EQ(form->FormFill->TodoId, SampleForm::todoId);
    EXPECT_EQ(form->Items.size(), 2);
}

// The failure with code 4 signs the member out at the refresh, in the middle of a free text. The
// page and the open field stay usable until the form is submitted, and only then does the home
// page come.
TEST_F(KeepingAnswers, ASignOutWaitsForTheEndOfTheInterview) {
    sample.add(Single, 1)->Item->IsNewListItemAllowed = true;
    begin();
    // The question has one option of its own, so index 1 is the entry for a free text. It is sent
    // with the id -1.
    tap(option(1));
    typeInto(find<PopField>(), "half");
    server.misbehave({.kind = Fault::Failure, .code = 4});
    refreshTodos();
    ASSERT_FALSE(Manager::userManager()->isLoggedIn());
    // Typing goes on in the field that was open before the sign-out, so "half" and " typed" must
    // arrive as one text.
    driver().type(" typed");
    tapDialogButton("answer_button");
    // This takes the place of the held change to the home page.
    pressBack();
    tapDialogButton("no");
    submit();
    waitForPage("home");

    server.behave();
    signIn();
    waitForPage("dashboard_page");
    // The refused form waits for its time, also over the sign-in.
    pass(60'000);
    EXPECT_EQ(receivedAnswers(), QStringList{"1:-1:half typed"});
}

// A demo has no answers to protect, so the same failure that waits in the test above brings the
// home page at once, although the free-text dialog is open.
TEST_F(KeepingAnswers, ASignOutTakesADemoAndItsDialogAway) {
    sample.add(Single, 1)->Item->IsNewListItemAllowed = true;
    openDetailPage();
    startDemo();
    tap(option(1));
    server.misbehave({.kind = Fault::Failure, .code = 4});
    refreshTodos();
    waitForPage("home");
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(KeepingAnswers, AFormThatTheDiskRefusesHoldsThePageAndStaysOneForm) {
    auto& disk = FaultyFileWrites::install();
    sample.add(Single, 2);
    begin();
    tap(option(0));
    // The server is made unreachable before the form is submitted, so that the form depends on the
    // disk alone and cannot have been delivered already.
    server.misbehave({Fault::Offline});
    disk.failFrom();
    submit();
    pass(5000);
    EXPECT_TRUE(reportsFailure("form_not_stored", "form_in_memory"));
    saveShot("form-not-stored");
    tapDialogButton("back");
    // The submitted form is closed to changes although its page is still shown. This tap on option
    // 102 must leave no trace: 101 is what arrives at the end.
    tap(option(1));
    EXPECT_EQ(pageId(), "form_page");

    disk.heal();
    // With the disk healed, Next tries to store the same form again, and only that success lets
    // the page go.
    next();
    EXPECT_EQ(pageId(), "form_detail_page");
    server.behave();
    // The crash drops what was in memory, so the answer received afterwards must have been read
    // back from the disk.
    relaunch(Ending::Crash);
    EXPECT_EQ(receivedAnswers(), QStringList{"1:101:"});
    EXPECT_EQ(receivedStatus(), 1);
}

// The archive is megabytes after a month, and the small files still fit.
TEST_F(KeepingAnswers, AnArchiveWithoutRoomTellsOnceAndLetsTheFormsGo) {
    sample.add(Single, 1);
    // Only files with this name are refused. The other writes succeed, which is why both forms can
    // still be stored and sent.
    FaultyFileWrites::install().failFilesNamed("MyGlobalStoragebigData");
    openDetailPage();
    for (int interview = 0; interview < 2; ++interview) {
        SCOPED_TRACE(interview);
        startForm();
        tap(option(0));
        submit();
        EXPECT_EQ(pageId(), "form_detail_page");
        settle();
        // The first interview brings the notice and closes it. The second runs into the same
        // refusal and must show no dialog, so the check below the branch holds in both rounds.
        if (interview == 0) {
            EXPECT_TRUE(dialogShows("storage_full"));
            saveShot("storage-full");
            tapDialogButton("back");
        }
        EXPECT_FALSE(PopMenu1::isOpen());
    }
    pass(2000);
    EXPECT_EQ(server.receivedForms().size(), 2);
}

// The disk is never healed here. The member must still get off the page, and the advice then
// changes from form_in_memory to keep_app_open, since the form now lives only as long as the app
// runs.
TEST_F(KeepingAnswers, ADiskThatNeverRecoversDoesNotTrapTheMember) {
    auto& disk = FaultyFileWrites::install();
    sample.add(Single, 1);
    begin();
    tap(option(0));
    server.misbehave({Fault::Offline});
    disk.failFrom();
    submit();
    pressBack();
    pressBack();
    EXPECT_TRUE(reportsFailure("form_not_stored", "keep_app_open"));
    tapDialogButton("back");
    EXPECT_EQ(pageId(), "form_detail_page");

    server.behave();
    // Just over a minute passes for the next attempt to send. There was neither a relaunch nor a
    // working disk in between, so the form goes out from the running app.
    pass(61'000);
    EXPECT_EQ(receivedAnswers(), QStringList{"1:101:"});
    EXPECT_EQ(receivedStatus(), 1);
}

TEST_F(KeepingAnswers, APhotographThatTheDiskRefusesIsNotCalledReceived) {
    installShippedPictureCamera(options().appDir);
    auto& disk = FaultyFileWrites::install();
    addQuestionWithFiles();
    begin();
    disk.failFrom();
    tapAttach("attach_camera");
    waitForDialog();
    EXPECT_TRUE(reportsFailure("file_not_stored", "take_again"));
    // No preview may appear for a photograph that was not stored, or the member would take it as
    // attached.
    EXPECT_FALSE(find("lightImage_mc"));
    tapDialogButton("back");

    disk.heal();
    tapAttach("attach_camera");
    waitForDialog();
    EXPECT_TRUE(dialogShows("photo_received"));
    tapDialogButton("back");
    tapNamed("lightImage_mc");
    tapNamed("fullScreenImage_mc");
    submit();
    // Two photographs were taken and one was refused. The refused one leaves neither a file nor a
    // gap in the numbering.
    EXPECT_EQ(receivedFiles(), (QStringList{"1.jpg", "form.json"}));
}

/// A recording is written as its question is left, the last one before the question whether to
/// submit, and a failure is told then, while the answer can be recorded again.
TEST_F(KeepingAnswers, ARecordingThatTheDiskRefusesIsToldWhileItCanBeRecordedAgain) {
    auto& disk = FaultyFileWrites::install();
    for (int i = 0; i < 2; ++i)
        sample.add(Single, 1)->Item->IsVoiceRecordingEnabled = true;
    begin();
    // Only one write is refused, so the recording of question 1 is lost at this moment but can be
    // stored at a later attempt.
    disk.failOnce();
    next();
    EXPECT_TRUE(reportsFailure(recordingOf(1), "record_again"));
    saveShot("recording-not-stored");
    tapDialogButton("back");
    disk.failOnce();
    next();
    EXPECT_TRUE(reportsFailure(recordingOf(2), "record_again"));
    tapDialogButton("back");
    // The question whether to submit must not follow the failure of the last recording. The member
    // stays at question 2, which records again during the second that passes next.
    EXPECT_FALSE(PopMenu1::isOpen());
    pass(1000);
    submit();
    EXPECT_EQ(pageId(), "form_detail_page");
    // The first was tried again at the end; the second was recorded anew.
    EXPECT_EQ(receivedFiles(), (QStringList{"1.wav", "2.wav", "form.json"}));
}

/// The attachment folder cannot be made. Every loss of the recording is told, each time, and the
/// form goes all the same.
TEST_F(KeepingAnswers, ARecordingThatCannotBeStoredIsToldEachTimeAndDoesNotHoldTheAnswersBack) {
    sample.add(Single, 1)->Item->IsVoiceRecordingEnabled = true;
    begin();
    tap(option(0));
    const QString files = options().storageDir + "/formFilesFolder";
    // The folder is replaced by a plain file of the same name, so creating it fails although there
    // is room. That is why the dialog says storage_refused here and not that the device is full.
    QDir(files).removeRecursively();
    File(files).write("no folder");
    const auto refused = [&](const QString& advice) {
        return dialogShows(recordingOf(1) + u'\n' + text("storage_refused") + u'\n' + text(advice));
    };
    next();
    EXPECT_TRUE(refused("record_again"));
    tapDialogButton("back");
    EXPECT_FALSE(PopMenu1::isOpen()) << "It is recorded again, and not left yet";
    // The second loss at the same question is told with recording_kept, and then the question
    // whether to submit follows. Only the first loss holds the member back; otherwise a lasting
    // failure would never let the form go.
    next();
    EXPECT_TRUE(refused("recording_kept"));
    tapDialogButton("back");
    EXPECT_TRUE(dialogShows("questions_finished_save_it"));
    tapDialogButton("yes");
    // The last notice comes after yes and before the page leaves. Closing it lets the form go with
    // its answer, but without the recording.
    EXPECT_TRUE(refused("recording_goes_without"));
    EXPECT_EQ(pageId(), "form_page");
    tapDialogButton("back");
    EXPECT_EQ(receivedAnswers(), QStringList{"1:101:"});
    EXPECT_EQ(pageId(), "form_detail_page");
    EXPECT_FALSE(PopMenu1::isOpen());
}

/// The attachments' folder is full while a question in the middle is recorded, and after it: the
/// member is told at each Next, records again as told, and hears of the loss once more as the form
/// goes.
TEST_F(KeepingAnswers, EveryRecordingThatIsLostIsToldBeforeTheFormGoes) {
    auto& disk = FaultyFileWrites::install();
    sample.add(Single, 1)->Item->IsVoiceRecordingEnabled = true;
    sample.add(Single, 1);
    begin();
    // The fill id exists only once the interview has begun. Files named after it are refused,
    // while the form itself can be stored.
    disk.failFilesNamed(archived().front()->fillId());
    next();
    EXPECT_TRUE(reportsFailure(recordingOf(1), "record_again"));
    tapDialogButton("back");
    // The first failure did not keep the member at question 1, so the way back is needed to record
    // it again.
    previous();
    next();
    EXPECT_TRUE(reportsFailure(recordingOf(1), "recording_kept"));
    saveShot("recording-kept");
    tapDialogButton("back");
    submit();
    EXPECT_TRUE(reportsFailure(recordingOf(1), "recording_goes_without"));
    EXPECT_EQ(pageId(), "form_page");
    tapDialogButton("back");
    EXPECT_EQ(pageId(), "form_detail_page");
    EXPECT_EQ(receivedFiles(), QStringList{"form.json"});
}

/// After no to submitting, the member is still at the last question, and it is recorded on: what
/// it kept stays, and what follows is stored after it as one recording.
TEST_F(KeepingAnswers, AfterNoTheLastQuestionRecordsOnBehindWhatItKept) {
    sample.add(Single, 1)->Item->IsVoiceRecordingEnabled = true;
    begin();
    pass(2000);
    next();
    EXPECT_TRUE(dialogShows("questions_finished_save_it"));
    // This has to stop the test when it fails, because front() on an empty list below would be
    // undefined.
    ASSERT_EQ(archived().front()->files.size(), 1);
    // The bytes are read now, before no lets the recording go on and the file grows.
    const QByteArray kept =
        File(QUrl(archived().front()->files.front()->_local_file_location).toLocalFile()).read();
    // One second of sound takes 88200 bytes, so two seconds are 176400 bytes, and the header comes
    // on top.
    ASSERT_GT(kept.size(), 2 * 88200);
    tapDialogButton("no");
    EXPECT_TRUE(SoundRecorder::isRecording());
    pass(3000);
    submit();
    pass(2000);
    const QByteArray wave =
        File(scratchPath("received/" + server.receivedForms().firstKey() + "/1.wav")).read();
    ASSERT_GT(wave.size(), kept.size());
    // A plain wave header is 44 bytes long, with the length of the sound at byte 40 and the length
    // of the file less 8 at byte 4. Both must be rewritten when sound is appended: a file of
    // 441044 bytes has to say 441000 and 441036. With the old lengths a player would stop at the
    // end of the first part.
    EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 40), quint32(wave.size() - 44));
    EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 4), quint32(wave.size() - 8));
    // The headers are left out of the comparison, since their lengths differ once the recording
    // has grown.
    EXPECT_TRUE(wave.mid(44).startsWith(kept.mid(44))) << "What was kept comes first";
    EXPECT_GE(wave.size() - kept.size(), 3 * 88200) << "and the three seconds after it follow";
}

// The fake camera holds its request until the test answers it. The picture asked for at question 1
// therefore comes while question 2 has its free-text dialog open, and that dialog must keep its
// "x".
TEST_F(KeepingAnswers, ALatePhotographGoesToItsOwnQuestionAndSparesAnOpenDialog) {
    auto& camera = FakeCamera::install();
    addQuestionWithFiles();
    sample.add(Single, 1)->Item->IsNewListItemAllowed = true;
    begin();
    tapAttach("attach_camera");
    next();
    tap(option(1));
    typeInto(find<PopField>(), "x");
    camera.request.onCaptured({.file = options().appDir + u'/' + DeviceImage::fallbackPicture});
    // The picture is prepared after the callback returns, so the test runs frames until the
    // archived form lists the file.
    ASSERT_TRUE(waitUntil([&] { return advanceFrames(1), !archived().front()->files.empty(); }));
    settle();
    EXPECT_FALSE(find("lightImage_mc")) << "its preview belongs to the first question";
    tapDialogButton("answer_button");
    submit();
    EXPECT_EQ(receivedAnswers(), QStringList{"2:-1:x"});
    EXPECT_EQ(receivedFiles(), (QStringList{"1.jpg", "form.json"}));
}

// No camera is installed in this test. An ordinary run says so and attaches nothing, and only the
// debugger flag lets the shipped picture take the camera's place.
TEST_F(KeepingAnswers, WithoutACameraNothingIsAttachedOutsideADebugRun) {
    addQuestionWithFiles();
    begin();
    tapAttach("attach_camera");
    settle();
    EXPECT_TRUE(dialogShows("no_camera_found"));
    tapDialogButton("back");
    pass(1000);
    EXPECT_TRUE(archived().front()->files.empty());
    EXPECT_FALSE(find("lightImage_mc"));

    service<SystemFacts>().isDebugger = true;
    tapAttach("attach_camera");
    waitForDialog();
    EXPECT_TRUE(dialogShows("photo_received"));
    EXPECT_EQ(archived().front()->files.size(), 1) << "the shipped picture, in a debug run";
}

// A cancel is the member's own choice and stays silent. A failure is told. Neither may leave a
// file or a preview behind.
TEST_F(KeepingAnswers, AMemberWhoseCameraGivesNothingIsToldWhyButACancelIsNotTold) {
    auto& camera = FakeCamera::install();
    addQuestionWithFiles();
    begin();
    tapAttach("attach_camera");
    camera.request.onCancel();
    pass(1000);
    EXPECT_FALSE(PopMenu1::isOpen());

    tapAttach("attach_camera");
    camera.request.onFailed("It gives no picture");
    waitForDialog();
    EXPECT_TRUE(dialogShows("camera_failed"));
    tapDialogButton("back");
    EXPECT_TRUE(archived().front()->files.empty());
    EXPECT_FALSE(find("lightImage_mc"));
}

// Questions 1 and 3 get a photograph and question 2 gets none. The preview is checked on arrival
// by Next and by chip, so it must be set anew, or taken away, at each change of question.
TEST_F(KeepingAnswers, EachQuestionShowsOnlyItsOwnPhotograph) {
    installShippedPictureCamera(options().appDir);
    for (int i = 0; i < 3; ++i)
        addQuestionWithFiles();
    begin();
    photograph();
    EXPECT_TRUE(find("lightImage_mc"));
    tap(option(0));
    next();
    EXPECT_FALSE(find("lightImage_mc")) << "nothing is attached here";
    tap(option(0));
    next();
    photograph();
    EXPECT_TRUE(find("lightImage_mc"));
    tap(chip(2));
    EXPECT_FALSE(find("lightImage_mc"));
    tap(chip(1));
    EXPECT_TRUE(find("lightImage_mc"));
}

TEST_F(KeepingAnswers, BackClosesTheFullScreenPhotographBeforeItAsksToLeave) {
    installShippedPictureCamera(options().appDir);
    addQuestionWithFiles();
    begin();
    photograph();
    tapNamed("lightImage_mc");
    ASSERT_TRUE(find("fullScreenImage_mc"));
    pressBack();
    EXPECT_FALSE(find("fullScreenImage_mc"));
    EXPECT_FALSE(PopMenu1::isOpen());
    pressBack();
    EXPECT_TRUE(dialogShows("do_you_want_to_leave"));
}

// The form is submitted while the camera still has its request open. The file that comes later has
// to join the form already on its way, so one form with both files is expected.
TEST_F(KeepingAnswers, APhotographPreparedAfterTheSubmissionGoesWithItsForm) {
    auto& camera = FakeCamera::install();
    addQuestionWithFiles();
    begin();
    tap(option(0));
    tapAttach("attach_camera");
    submit();
    EXPECT_EQ(pageId(), "form_detail_page");
    camera.request.onCaptured({.file = options().appDir + u'/' + DeviceImage::fallbackPicture});
    EXPECT_EQ(receivedFiles(), (QStringList{"1.jpg", "form.json"}));
    EXPECT_EQ(server.receivedForms().size(), 1) << "no second form for the photograph";
}

// The device is chosen before the interview starts. The button is tapped by name and not through
// tapAttach, because there is no choice of source to answer.
TEST_F(KeepingAnswers, OnIOSTheCameraOpensAtOnce) {
    options().device = DeviceProfile::IPad;
    const auto& camera = FakeCamera::install();
    addQuestionWithFiles();
    begin();
    tapNamed("attach_mc");
    EXPECT_TRUE(camera.wasOpened() && !PopMenu1::isOpen());
}

TEST_F(KeepingAnswers, APickedFileIsAttachedWithItsExtension) {
    addQuestionWithFiles();
    begin();
    QDir().mkpath(scratchPath("documents"));
    QFile note(scratchPath("documents/note.txt"));
    // The file object stays open until the test ends, so flush is what makes the four bytes
    // visible to the reader that attaches the file.
    ASSERT_TRUE(note.open(QIODevice::WriteOnly) && note.write("note") && note.flush());
    FileBrowser2::setDefaultPath(File(scratchPath("documents")));
    tapAttach("attach_file");
    tapDialogButton("note.txt");
    ASSERT_TRUE(waitUntil([&] { return !archived().front()->files.empty(); }));
    settle();
    submit();
    // The picked name is replaced by the question's number, and only the extension of note.txt is
    // kept.
    EXPECT_EQ(receivedFiles(), (QStringList{"1.txt", "form.json"}));
}

TEST_F(KeepingAnswers, TheMemberIsToldOnlyOfAStoreThatItsCopyCannotReplace) {
    // Changing one bit in the middle of the file is enough to make the store unreadable as it
    // stands, while its length stays the same.
    const auto flip = [&](const QString& name) {
        const File file(options().storageDir + "/stores/" + name);
        QByteArray bytes = file.read();
        bytes[bytes.size() / 2] ^= 0x01;
        file.write(bytes);
    };
    launchAndSignIn();
    flip("MyGlobalStorage2.store");
    relaunch(Ending::Crash);
    EXPECT_TRUE(Manager::userManager()->isLoggedIn());
    EXPECT_FALSE(PopMenu1::isOpen());

    // Flipping the same bit twice gives the old byte back. This second flip damages the store only
    // because the relaunch has written it anew from its copy. With both damaged nothing is left to
    // restore from, and the member is told.
    flip("MyGlobalStorage2.store");
    flip("MyGlobalStorage2.store.copy");
    relaunch(Ending::Crash);
    EXPECT_TRUE(dialogShows("stored_data_lost"));
}

} // namespace
} // namespace tavelin
