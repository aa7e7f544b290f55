/*
 * Plays whole interviews through the screens and then compares what the test server received with
 * what was tapped and typed: the answers, the form's header and the attached files. The fixture's
 * helpers answer one question at a time, and next() moves on. A question passed over with next()
 * alone leaves no line in the expected answers. The tests differ in what goes wrong on the way,
 * such as a mistyped date, a form left early or a lost connection.
 */
#include "media/camera/DeviceImage.h"
#include "media/camera/PreparedPhoto.h"
#include "screens/ScreensTest.h"
#include "screens/pages/TodoLinkItem.h"
#include "screens/questions/DentalItem.h"
#include "screens/questions/QuestionGenerator.h"
#include "support/FakeCamera.h"
#include "support/ScopedZone.h"
#include "widgets/fields/PopField.h"
#include "widgets/fields/PopFieldDate.h"
#include "widgets/picker/FileBrowser2.h"
#include "widgets/popup/PopMenu1.h"

#include <QDir>
#include <QJsonArray>
#include <QtEndian>

namespace tavelin {
namespace {

using testing::ElementsAre;

/// The stand-in's own questionnaires, worked from the sign-in panel to the server's folder.
class Interviews : public ScreensTest {
protected:
    void next() { tapNamed("next_mc"); }
    void answer(const QString& typed) { typeInto(find<PopField>("anser_field_mc"), typed); }
    // The generator counts from zero, the tests from one.
    int questionNumber() { return int(find<QuestionGenerator>()->currentQuestion()) + 1; }

    /// Scrolls the options until that one can be reached.
    void choose(const Ref<DisplayObject>& option) {
        // Each drag moves 100 pixels upwards, from 520 to 420, until the option's lower edge is at
        // 560 or above. After ten drags the option is tapped wherever it is, so a list that does
        // not scroll cannot hang the test.
        const QRectF area = find<QuestionGenerator>()->getBounds();
        for (int pulls = 0; pulls < 10 && option->getBounds().bottom() > 560; ++pulls) {
            driver().drag({area.center().x(), 520}, {area.center().x(), 420}, 600);
            settle();
        }
        tap(option);
    }
    void choose(const QString& title) { choose(findText(title)); }

    void attach(const QString& source) {
        tapNamed("attach_mc");
        tapDialogButton(source);
    }
    void attachPhotograph() {
        // The camera has to be in place before the button that uses it is tapped.
        installShippedPictureCamera(options().appDir);
        attach("attach_camera");
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return dialogShows("photo_received"); }));
        settle();
        tapDialogButton("back");
    }
    void submit() {
        // On the last question this raises the dialog that asks whether to submit.
        next();
        EXPECT_TRUE(dialogShows("questions_finished_save_it"));
        tapDialogButton("yes");
        waitForPage("form_detail_page");
    }

    static QByteArray photograph() {
        const File source = File::inApplication(DeviceImage::fallbackPicture);
        // Puts the fallback picture through the app's own preparation, so that the received file
        // can be compared byte for byte.
        return PreparedPhoto::from(source.read(), 1024, 768).bytes;
    }
    /// Each as "question:option:value".
    static QStringList answersOf(const QJsonObject& form) {
        // The order of the array is kept, so the expectations check the order of the answers too.
        // A missing option reads as 0 and a missing value as nothing: a typed 2 gives "10106:0:2",
        // a chosen option "10101:1:".
        QStringList lines;
        for (const QJsonValue& item : form["Items"].toArray()) {
            lines.append(QStringLiteral("%1:%2:%3")
                             .arg(item["FormItemId"].toInt())
                             .arg(item["SelectOptionId"].toInt())
                             .arg(item["Value"].toString()));
        }
        return lines;
    }
    QStringList receivedFiles(const QString& fillId) {
        // QDir sorts by name, which is why the expected files stand in alphabetical order.
        return QDir(received(fillId).path()).entryList(QDir::Files);
    }
    QStringList filesOnTheDevice() {
        return QDir(options().storageDir + "/formFilesFolder").entryList(QDir::Files);
    }

    // The expected dates carry the offset +03:30, which follows from this zone and not from that
    // of the machine.
    ScopedZone zone{"Asia/Tehran"};
};

TEST_F(Interviews, FromAWrongPasswordToTheServersFolder) {
    launch();
    signIn("maryam", "bahar");
    EXPECT_TRUE(dialogShows("user_name_or_pass_is_wrong"));
    tapDialogButton("back");
    signIn();
    waitForPage("dashboard_page");
    openTodo(11);
    EXPECT_TRUE(shows("10")) << "forms left";

    tapNamed("add_mc");
    tapCell(0, 0);
    EXPECT_TRUE(dialogShows("table_not_free"));
    tapDialogButton("back");
    // The first cell was refused as taken, this one is free. Its column 0 and row 1 must come back
    // in the form's header below.
    tapCell(0, 1);
    waitForPage("location_selector_page");
    tapText("منطقهٔ 6، ناحیهٔ 2، بلوک 15");
    waitForPage("form_page");

    next();
    EXPECT_EQ(questionNumber(), 1) << "it is required";
    choose("خیر");
    next();
    EXPECT_EQ(questionNumber(), 3) << "that answer switches the second question off";
    tapNamed("preve_mc");
    // Changing the answer switches the second question on again, so next() now leads to the date.
    choose("بله");
    next();
    tap(find<PopFieldDate>()->yearTF);
    // Persian and Latin digits are mixed, and all eight go in at the year, from where they must
    // run on into month and day. The Jalali date 1405-02-15 is 5 May 2026, as expected below.
    driver().type("۱۴۰۵0215");
    next();

    choose("مسواک");
    choose(text("other_items"));
    // The server gets the Arabic letters for kaf and yeh in place of the Persian ones, and the
    // angle brackets unchanged.
    typeInto(find<PopField>(), "چوب اراک <طبیعی>");
    tapDialogButton("answer_button");
    next();
    choose("معمولی (1)");
    next();
    choose("قهوه"); // The topmost of that title, and so the second sub-question's.
    next();
    answer("۲");
    next();
    answer("3.5");
    next();

    tap(findAll<DentalItem>().at(1));
    tapDialogButton("پوسیده");
    attachPhotograph();
    next();

    // This reading and the one after the last answer both follow a next() with its settling time,
    // so the two delays cancel out.
    const qint64 recordingStart = clock().elapsed();
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const QByteArray document("%PDF\0\xFF\r\n", 8);
    File(scratchPath("documents/رضایت نامه.pdf")).write(document);
    FileBrowser2::setDefaultPath(File(scratchPath("documents")));
    attach("attach_file");
    tapDialogButton("رضایت نامه.pdf");
    // The two files are the photograph from the question before and this document.
    ASSERT_TRUE(waitUntil([&] { return archived().front()->files.size() == 2; }));
    // Parts of this look like a time and a serialized date, yet the answer must arrive as the text
    // it is.
    answer("ساعت 10:30 - T: /Date(1)/ یک");
    // The recording ends with the tap on Next, before the question whether to submit.
    next();
    const qint64 recorded = clock().elapsed() - recordingStart;
    tapDialogButton("yes");

    ASSERT_EQ(server.receivedForms().size(), 1);
    const QString fillId = server.receivedForms().firstKey();
    const QJsonObject form = server.receivedForms().first();
    // The option -1 marks the interviewer's own text. For the fifth and eighth questions, 02 after
    // the question's number names the second part: 1010502 is part 2 of 10105.
    EXPECT_THAT(answersOf(form),
                ElementsAre("10101:1:", "10102:0:2026-05-05T00:00:00+03:30", "10103:3:",
                            "10103:-1:چوب اراك <طبيعي>", "10104:7:", "1010502:11:", "10106:0:2",
                            "10107:0:3.5", "1010802:14:", "10109:0:ساعت 10:30 - T: /Date(1)/ يك"));
    const QJsonValue header = form["FormFill"];
    EXPECT_EQ(header["TodoId"], 11);
    EXPECT_EQ(header["ProjectFormFillStatusType"], 1);
    EXPECT_EQ(header["SamplingTableX"], 0);
    EXPECT_EQ(header["SamplingTableY"], 1);
    EXPECT_EQ(form["Location"]["Id"], "1-6-2-15");

    EXPECT_THAT(receivedFiles(fillId),
                ElementsAre("10108.jpg", "10109.pdf", "10109.wav", "form.json"));
    EXPECT_EQ(received(fillId + "/10108.jpg").read(), photograph());
    EXPECT_EQ(received(fillId + "/10109.pdf").read(), document);
    const QByteArray wave = received(fillId + "/10109.wav").read();
    // A plain WAV header has 44 bytes, and its last four, from offset 40, give the size of the
    // sound data.
    const qsizetype soundBytes = wave.size() - 44;
    EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 40), soundBytes);
    // 44,100 samples a second of two bytes each make 88.2 bytes a millisecond.
    EXPECT_NEAR(double(soundBytes) / 88.2, double(recorded), 200) << "milliseconds";
    EXPECT_THAT(filesOnTheDevice(), ElementsAre());

    pressBack();
    waitForPage("dashboard_page");
    tapText(Manager::todoManager()->getTodoFromTodoId(11)->Project->Title);
    EXPECT_TRUE(findText("9", find<TodoLinkItem>())) << "one form fewer is left";
}

TEST_F(Interviews, AmountsACorrectedDateAndQuickTapsReachTheServerAsMeant) {
    launchAndSignIn();
    openTodo(11);
    startForm();
    const auto doubleTap = [&](const QString& title) {
        const Ref<DisplayObject> option = findText(title);
        driver().tap(option);
        // The second tap falls well within the double-click interval. The pair must leave the
        // option chosen and not take it back.
        advance(Stage::doubleClickInterval() * 3 / 8);
        driver().tap(option);
        settle();
    };
    const auto backspaces = [&](int count) {
        for (int i = 0; i < count; ++i)
            driver().key(Qt::Key_Backspace);
    };
    doubleTap("بله");
    next();
    EXPECT_EQ(questionNumber(), 2);

    // Typed wrong, and put right as an interviewer does: by tapping into the parts.
    const auto date = find<PopFieldDate>();
    tap(date->yearTF);
    // This reads as year 1365, month 13 and day 40, which must be refused. Put right to
    // 1365-06-31, it is 22 September 1986.
    driver().type("13651340");
    next();
    EXPECT_TRUE(dialogShows("date_not_recorded"));
    tapDialogButton("back");
    tap(date->monthTF);
    // One more than the two digits need, which does nothing in an empty field.
    backspaces(3);
    driver().type("06");
    driver().shot();
    tap(date->dayTF);
    backspaces(3);
    driver().type("31");
    next();

    choose("مسواک");
    choose(text("other_items"));
    typeInto(find<PopField>(), "چوب اراک");
    driver().key(Qt::Key_Return);
    tapDialogButton("answer_button");
    next();
    doubleTap("معمولی (1)");
    next();
    // Passes over the fifth question, so the expected answers have no line for 10105.
    next();
    EXPECT_EQ(questionNumber(), 6);
    // Common number parsers accept an exponent, but here it must count as no number.
    answer("1e5");
    next();
    EXPECT_TRUE(dialogShows("number_not_recorded_required"));
    tapDialogButton("back");
    answer("۲");
    next();
    // Persian digits with the Arabic thousands and decimal separators must arrive as 1250.5.
    answer("۱٬۲۵۰٫۵");
    next();
    next();
    answer("بدون پاسخ");
    submit();

    ASSERT_EQ(server.receivedForms().size(), 1);
    EXPECT_THAT(answersOf(server.receivedForms().first()),
                ElementsAre("10101:1:", "10102:0:1986-09-22T00:00:00+03:30",
                            "10103:3:", "10103:-1:چوب اراك", "10104:7:", "10106:0:2",
                            "10107:0:1250.5", "10109:0:بدون پاسخ"));
}

TEST_F(Interviews, AMinusAnEmptyFreeTextAndADecimalCommaReachTheServerAsMeant) {
    launchAndSignIn();
    openTodo(11);
    startForm();
    // The button stands on frame 1 while it can be used.
    const auto nextIsEnabled = [&] { return find<MovieClip>("next_mc")->currentFrame() == 1; };
    choose("بله");
    next();
    tap(find<PopFieldDate>()->yearTF);
    driver().type("۱۴۰۵0215");
    next();

    // Required, and left with an empty text first.
    choose(text("other_items"));
    // A single space counts as no text: the question stays unanswered, and the field is empty when
    // it is opened again.
    typeInto(find<PopField>(), " ");
    tapDialogButton("answer_button");
    EXPECT_FALSE(nextIsEnabled());
    next();
    EXPECT_EQ(questionNumber(), 3);
    choose(text("other_items"));
    EXPECT_EQ(find<PopField>()->text(), "");
    typeInto(find<PopField>(), "چوب اراک");
    tapDialogButton("answer_button");
    EXPECT_TRUE(nextIsEnabled());
    next();
    choose("معمولی (1)");
    next();
    next();
    EXPECT_EQ(questionNumber(), 6);
    answer("-3");
    next();
    // The comma becomes a point and the final zero stays, giving "0.750".
    answer("0,750");
    next();
    next();
    answer("بدون پاسخ");
    submit();

    ASSERT_EQ(server.receivedForms().size(), 1);
    EXPECT_THAT(answersOf(server.receivedForms().first()),
                ElementsAre("10101:1:", "10102:0:2026-05-05T00:00:00+03:30", "10103:-1:چوب اراك",
                            "10104:7:", "10106:0:-3", "10107:0:0.750", "10109:0:بدون پاسخ"));
}

TEST_F(Interviews, AFormLeftEarlyIsSentAsSuchAndADemoIsNot) {
    launchAndSignIn();
    openTodo(13);
    startDemo();
    choose("مترو");
    next();
    // A demo closes without asking, and the count of one form below shows that it was not sent.
    pressBack();
    waitForPage("form_detail_page");

    startForm();
    choose("تاکسی");
    next();
    answer("15");
    pressBack();
    EXPECT_TRUE(dialogShows("do_you_want_to_leave"));
    tapDialogButton("yes");
    waitForPage("form_detail_page");

    ASSERT_EQ(server.receivedForms().size(), 1);
    const QJsonObject form = server.receivedForms().first();
    EXPECT_THAT(answersOf(form), ElementsAre("10301:3:", "10302:0:15"));
    // A form left early has status 2, a finished one 1.
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 2);
}

TEST_F(Interviews, ADayWithoutAConnectionSurvivesACrashAndUploadsByItself) {
    launchAndSignIn();
    server.misbehave({.kind = Fault::Offline});
    for (const char* marker : {"1", "2"}) {
        // Nothing is archived in the first round, so the app exits normally. In the second it
        // crashes with the first form still waiting to be sent.
        relaunch(archived().empty() ? Ending::Exit : Ending::Crash);
        openTodo(11);
        startForm();
        choose("خیر");
        next();
        choose("نخ دندان");
        // Goes on without answering. The marker typed at the sixth question tells the two forms
        // apart later.
        while (questionNumber() < 6)
            next();
        answer(marker);
        while (questionNumber() < 9)
            next();
        attachPhotograph();
        submit();
    }
    relaunch(Ending::Crash);
    EXPECT_TRUE(server.receivedForms().isEmpty());
    // A photograph and a recording for each of the two forms.
    EXPECT_EQ(filesOnTheDevice().size(), 4);

    server.behave();
    // Nothing is tapped or restarted here, so the upload has to begin on its own as time passes.
    pass(61'000);
    const auto forms = server.receivedForms();
    ASSERT_EQ(forms.size(), 2);
    // The forms are sorted by fill id, so this relies on the earlier form having the smaller one.
    EXPECT_THAT(answersOf(forms.first()), ElementsAre("10101:2:", "10103:4:", "10106:0:1"));
    EXPECT_THAT(answersOf(forms.last()), ElementsAre("10101:2:", "10103:4:", "10106:0:2"));
    for (const QString& fillId : forms.keys()) {
        EXPECT_THAT(receivedFiles(fillId), ElementsAre("10109.jpg", "10109.wav", "form.json"));
        EXPECT_EQ(received(fillId + "/10109.jpg").read(), photograph());
    }
    EXPECT_THAT(filesOnTheDevice(), ElementsAre());
}

} // namespace
} // namespace tavelin
