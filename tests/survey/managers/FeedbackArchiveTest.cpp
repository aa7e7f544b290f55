#include "foundation/dates/LocalDate.h"
#include "foundation/storage/GlobalStorage.h"
#include "foundation/storage/StorageNotice.h"
#include "runtime/host/Application.h"
#include "support/FaultyFileWrites.h"
#include "survey/SurveyTest.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavelin {

namespace {

/// Signed in, with the todos at hand and the connection gone.
class FeedbackArchiveTest : public SurveyTest {
protected:
    FeedbackArchiveTest() {
        launchAndSignIn();
        server.misbehave({Fault::Offline});
        relaunch();
    }

    static QStringList attachmentNames() {
        QStringList names;
        for (const File& file : attachmentFolder().getDirectoryListing())
            names += file.name();
        return names;
    }

    // The key under which `GlobalStorage` holds this member's archive. It ends in the member's id,
    // so tests that plant or read the stored text reach the archive of this member and no other.
    const QString archiveId = QString("id_feedbacks-") + uIdAuth;
};

TEST_F(FeedbackArchiveTest, AStoppedFormOutlastsACrashUnchanged) {
    // Fixes the date, so that the end of the fill id and the end date of the form are known
    // numbers.
    LocalDate::update(Date(1'800'000'000'000));
    const QString id = startForm();
    ASSERT_THAT(id.toStdString(), testing::MatchesRegex("form_[0-3]+1800000000000"));
    // The id is "form_" (5 characters), a counter in base 4, and 13 digits of milliseconds, so the
    // counter is what remains after taking 18 from the length. For "form_121800000000000" that is
    // 20 - 18 = 2 characters, "12", which is 6; the next form's id then begins with "form_13".
    const quint32 counter = id.mid(5, id.size() - 18).toUInt(nullptr, 4);
    forms()->updateSamplingTable(1, 0);
    forms()->updateLocation(
        Manager::todoManager()->getTodoFromTodoId(11)->TodoLocationCodes[1]->LocationCode);
    advance(5000);
    // Has the marks of a time and of a serialized date within plain text. It has to come back as
    // the same text and not be turned into a date on the way through JSON.
    FeedbackManager::Answers given = answers("T-shirt 10:20:30 - see /Date(5)/");
    given.push_back(answers(QString()).front());
    given.push_back(answers("1962-08-09T00:00:00Z").front());
    ASSERT_TRUE(forms()->StopFeedback(given));
    // Keeps this run's object beyond the restart, so that the form read from the disk can be
    // compared with it as JSON.
    const Ref<ProjectFormFillViewModel> stopped = archived()[0]->form->FormFill;

    relaunch(Ending::Crash);
    const Ref<ProjectFormFillFormViewModel> form = archived().at(0)->form;
    EXPECT_EQ(JSONParser::stringify(form->FormFill), JSONParser::stringify(stopped));
    // The start at 1'800'000'000'000 plus the 5000 ms that passed before the stop. The relaunch
    // does not move it.
    EXPECT_EQ(form->FormFill->DeviceEndDateTime, Date(1'800'000'005'000));
    EXPECT_NE(form->FormFill->GPSLatitudeEnd, 0);
    EXPECT_EQ(form->FormFill->SamplingTableX, 1);
    EXPECT_EQ(form->Location->Block, 15);
    EXPECT_EQ(form->Items.at(0)->Value, given[0]->Value);
    EXPECT_EQ(form->Items.at(1)->Value, "");
    // Compared as a moment rather than as text, so the spelling of the date may change in storage.
    // Months count from zero here: 7 is August.
    EXPECT_EQ(Date::fromString(form->Items.at(2)->Value), Date::fromUtc({1962, 7, 9}));
    // The counter goes on from the crashed run instead of starting again, which keeps ids apart
    // even when two forms begin in the same millisecond.
    EXPECT_TRUE(startForm().startsWith("form_" + QString::number(counter + 1, 4)));
}

TEST_F(FeedbackArchiveTest, AnOpenFormOutlivesACrashAsLeftEarly) {
    LocalDate::update(Date(1'800'000'000'000));
    const QString open = startForm();
    advance(3000);
    FeedbackManager::Answers given = answers("first");
    forms()->keepAnswers(given);
    advance(2000);
    given.push_back(answers("second").front());
    forms()->keepAnswers(given);
    // Lets the delayed write of the two answers happen. What follows is not given that time before
    // the crash.
    advance(FeedbackManager::keepingDelay);
    advance(4000);
    // Repeats the same answers 4 seconds later. The end date expected below is still that of the
    // second answer, 3000 + 2000 ms after the start.
    forms()->keepAnswers(given);

    relaunch(Ending::Crash);
    ASSERT_EQ(archived().size(), 1);
    const Ref<LocalArchivedFeedback> entry = archived()[0];
    const ProjectFormFillViewModel& header = *entry->form->FormFill;
    EXPECT_EQ(entry->fillId(), open);
    EXPECT_TRUE(entry->awaitsUpload());
    EXPECT_EQ(header.ProjectFormFillStatusType, ProjectFormFillViewModel::left);
    EXPECT_EQ(header.DeviceEndDateTime, Date(1'800'000'005'000)) << "its last answer";
    ASSERT_EQ(entry->form->Items.size(), 2);
    EXPECT_EQ(entry->form->Items[1]->Value, "second");

    // A form that was left early is uploaded like a finished one, under the id that it had when it
    // was opened.
    server.behave();
    relaunch();
    passSeconds(2);
    EXPECT_EQ(server.receivedForms().keys(), QStringList{open});
}

TEST_F(FeedbackArchiveTest, AChangeWritesTheOpenFormAloneWhateverTheArchiveHolds) {
    for (int i = 0; i < 5; ++i) {
        // Each answer is 10 × 300 = 3000 characters, so the archive is large beside the open form.
        startForm();
        ASSERT_TRUE(forms()->StopFeedback(answers(QString("پاسخ بلند ").repeated(300))));
    }
    const QString open = startForm();
    const File stores = File::applicationStorageDirectory().resolvePath("stores");
    const auto contents = [&] {
        std::map<QString, QByteArray> files;
        for (const File& file : stores.getDirectoryListing())
            files[file.name()] = file.read();
        return files;
    };
    // Taken after the form was opened, so that its files already exist and the change shows as
    // different bytes rather than as new files.
    const auto before = contents();
    forms()->keepAnswers(answers("given"));
    advance(FeedbackManager::keepingDelay);
    const auto after = contents();
    ASSERT_EQ(after.size(), before.size());
    std::vector<QString> changed;
    for (const auto& [name, bytes] : after) {
        if (before.at(name) != bytes)
            changed.push_back(name);
    }
    ASSERT_EQ(changed.size(), 2u) << "a store of the open form and its copy";
    // Far below the 5 × 3000 characters of the archived answers, so the write cannot have carried
    // them along as they are.
    EXPECT_LT(after.at(changed[0]).size(), 2000);

    relaunch(Ending::Crash);
    ASSERT_EQ(archived().size(), 6);
    EXPECT_EQ(archived()[0]->fillId(), open);
    EXPECT_EQ(archived()[0]->form->Items.at(0)->Value, "given");
    EXPECT_EQ(archived()[0]->form->FormFill->ProjectFormFillStatusType,
              ProjectFormFillViewModel::left);
}

// A tablet ends an application that has gone to the background without a word.
TEST_F(FeedbackArchiveTest, AnAnswerJustGivenIsOnTheDiskAtARegularEndAndInTheBackground) {
    // No `keepingDelay` passes in either round. The answer has to be written by the regular end
    // itself, or by the move to the background that comes before the kill.
    for (const bool exits : {true, false}) {
        SCOPED_TRACE(exits ? "an exit" : "a kill in the background");
        service<Application>().setActive(true);
        const QString open = startForm();
        forms()->keepAnswers(answers("just given"));
        if (!exits)
            service<Application>().setActive(false);
        relaunch(exits ? Ending::Exit : Ending::Crash);
        // The form of the first round is still in the archive in the second; the newest entry is
        // at the front.
        const Ref<LocalArchivedFeedback> entry = archived().at(0);
        EXPECT_EQ(entry->fillId(), open);
        ASSERT_EQ(entry->form->Items.size(), 1u);
        EXPECT_EQ(entry->form->Items[0]->Value, "just given");
    }
}

/// A failed store never takes away what the disk held of the form: killed before there is room,
/// the form comes back as left early with the answers that were on the disk.
TEST_F(FeedbackArchiveTest, AConfirmedFormThatNoWriteKeepsComesBackWithWhatTheDiskHeld) {
    // The first write is the archive's.
    const struct {
        // 1 makes the first write fail and lets the later ones through. With another number each
        // write fails from the first on, so 1000 is not a count.
        int failingWrites;
        bool roomBeforeTheKill;
        int status;
        // How many answers come back: 1 is the "half" that was on the disk before the faults
        // began, 2 is what the stop was given.
        size_t answers;
    } cases[] = {
        {1, false, ProjectFormFillViewModel::completed, 2}, // it waits for the archive
        {1000, false, ProjectFormFillViewModel::left, 1},
        {1000, true, ProjectFormFillViewModel::completed, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.failingWrites << each.roomBeforeTheKill);
        service<Application>().setActive(true);
        const QString fillId = startForm();
        forms()->keepAnswers(answers("half"));
        advance(FeedbackManager::keepingDelay);
        // Installed after "half" has been written, so the disk holds an open copy with one answer
        // when the writes begin to fail.
        FaultyFileWrites& disk = FaultyFileWrites::install();
        if (each.failingWrites == 1)
            disk.failOnce(1, FaultyFileWrites::Fault::CutOff);
        else
            disk.failFrom(1, FaultyFileWrites::Fault::CutOff);
        FeedbackManager::Answers whole = answers("half");
        whole.push_back(answers("whole").front());
        // With one failure the archive misses the form, but a later write keeps it elsewhere, and
        // that is enough for the stop to succeed. When nothing can be written the stop says so.
        EXPECT_EQ(forms()->StopFeedback(whole), each.failingWrites == 1);
        if (each.roomBeforeTheKill) {
            disk.heal();
            // Going to the background is the occasion to write again what the disk refused, so the
            // kill that follows finds the form completed.
            service<Application>().setActive(false);
        }
        relaunch(Ending::Crash);
        const auto entries = archived();
        // Looked up by id, since the rounds share one archive.
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry->fillId() == fillId;
        });
        ASSERT_NE(found, entries.end());
        EXPECT_EQ((*found)->form->FormFill->ProjectFormFillStatusType, each.status);
        ASSERT_EQ((*found)->form->Items.size(), each.answers);
        EXPECT_EQ((*found)->form->Items.at(0)->Value, "half");
    }
    // One entry for each round: a form that was held both as open and as stopped is not listed
    // twice.
    EXPECT_EQ(archived().size(), 3);
}

/// The archive is megabytes after a month; the small files still fit. Each form is stopped in one
/// of the three ways, and the next one follows.
TEST_F(FeedbackArchiveTest, EveryFormThatTheArchiveCannotTakeWaitsForItAndArrivesOnce) {
    // How the first form of a round ends: by a `StopFeedback` of its own, by the `startForm` of
    // the second form, or by a crash after which the next run finds it still open.
    enum class Stop { Confirmed, ByTheNextStart, AsLeftAtTheNextRun };
    const struct {
        Stop firstStop;
        bool roomBeforeTheKill;
    } cases[] = {
        {Stop::Confirmed, false},
        {Stop::ByTheNextStart, false},
        {Stop::AsLeftAtTheNextRun, false},
        {Stop::Confirmed, true},
    };
    // Refuses the store that holds the archive and lets the other files be written, so a stopped
    // form can still be kept apart from it.
    const auto refuseTheArchive = [] {
        FaultyFileWrites::install().failFilesNamed("MyGlobalStoragebigData");
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.firstStop) << each.roomBeforeTheKill);
        service<Application>().setActive(true);
        refuseTheArchive();
        // The archive grows from round to round: 0, 2, 4 and then 6 entries before the round's own
        // two.
        const qsizetype before = archived().size();
        const QString first = startForm();
        forms()->keepAnswers(answers("first"));
        advance(FeedbackManager::keepingDelay);
        if (each.firstStop == Stop::Confirmed) {
            EXPECT_TRUE(forms()->StopFeedback(answers("first")));
            // The stop succeeds because the form is kept apart, yet the failed write of the
            // archive is still reported. The two results have to be checked separately.
            EXPECT_FALSE(forms()->writeError().isEmpty());
        } else if (each.firstStop == Stop::AsLeftAtTheNextRun) {
            restart(Ending::Crash);
            // Has to come between the restart and the launch: the new run takes up the open form
            // as it starts, and the archive must already be refused by then. This is why
            // `relaunch` is not used here.
            refuseTheArchive();
            launch();
            settle();
        }
        const QString second = startForm();
        forms()->keepAnswers(answers("second"));
        advance(FeedbackManager::keepingDelay);
        EXPECT_TRUE(forms()->StopFeedback(answers("second")));
        EXPECT_TRUE(StorageNotice::isFull());
        if (each.roomBeforeTheKill) {
            // A new instance without any fault gives the disk room again.
            FaultyFileWrites::install();
            service<Application>().setActive(false);
        }
        relaunch(Ending::Crash);
        // Twice, since the list of waiting forms goes only after the archive has them.
        for (int run = 0; run < 2; ++run) {
            const RecordList<LocalArchivedFeedback> entries = archived();
            ASSERT_EQ(entries.size(), before + 2);
            // Newest first, whichever of the two places each form was read from.
            EXPECT_EQ(entries[0]->fillId(), second);
            EXPECT_EQ(entries[1]->fillId(), first);
            const bool isConfirmed = each.firstStop == Stop::Confirmed;
            // A form that the member did not stop counts as left early, whether the next start or
            // the next run closed it.
            EXPECT_EQ(entries[1]->form->FormFill->ProjectFormFillStatusType,
                      isConfirmed ? ProjectFormFillViewModel::completed
                                  : ProjectFormFillViewModel::left);
            EXPECT_EQ(entries[0]->form->FormFill->ProjectFormFillStatusType,
                      ProjectFormFillViewModel::completed);
            EXPECT_EQ(entries[1]->form->Items.at(0)->Value, "first");
            EXPECT_EQ(entries[0]->form->Items.at(0)->Value, "second");
            relaunch(Ending::Crash);
        }
    }
    server.behave();
    relaunch();
    passSeconds(2);
    // Four rounds of two forms each.
    EXPECT_EQ(server.receivedForms().size(), 8);
}

/// Nothing can be written, but the server takes the form from memory: the same stop again, as the
/// member taps Next once more, no longer says that it is lost once the server has its files too.
/// Until then its open copy lists the photograph, which arrives after a kill.
TEST_F(FeedbackArchiveTest, AFormThatTheServerTookFromMemoryCountsAsKeptOnceItHasEveryFile) {
    for (const bool withPhotograph : {false, true}) {
        SCOPED_TRACE(withPhotograph);
        FaultyFileWrites& disk = FaultyFileWrites::install();
        server.behave();
        const QString fillId = startForm();
        if (withPhotograph) {
            ASSERT_TRUE(forms()->attachFileForCurrenQuestion("photograph", ".jpg", question(2)));
            // Fails the upload of files alone, so the server gets the form but not its photograph.
            server.misbehave({.kind = Fault::Offline, .endpoint = "Feedback/SubmitFile"});
        }
        forms()->keepAnswers(answers("from memory"));
        advance(FeedbackManager::keepingDelay);
        // The faults begin once the open copy, with its list of files, is on the disk. That copy
        // is what the crash below leaves to work from.
        disk.failFrom(1);
        const FeedbackManager::Answers given = answers("from memory");
        EXPECT_FALSE(forms()->StopFeedback(given));
        passSeconds(2);
        ASSERT_TRUE(server.receivedForms().contains(fillId));
        // The same answers again. Without a photograph the server has everything, and the stop
        // succeeds although the disk still refuses; with one outstanding it goes on failing.
        EXPECT_EQ(forms()->StopFeedback(given), !withPhotograph);
        if (!withPhotograph)
            continue;
        restart(Ending::Crash);
        FaultyFileWrites::install();
        server.behave();
        launch();
        passSeconds(2);
        EXPECT_EQ(received(fillId + "/2.jpg").read(), "photograph");
    }
}

/// Two forms wait in the archive; the server takes them while the stores cannot be written, and in
/// one round nothing else either, the marks that would say so included. Another load of the
/// member's archive in that run, as a sign-in again brings, sends neither again; with the marks on
/// the disk, neither goes in a later run either.
TEST_F(FeedbackArchiveTest, AFormThatTheServerTookIsNeverSentAgainWhateverTheDiskHolds) {
    // Counts each form in the bodies of the submit requests, by its fill id. A form that was sent
    // twice shows as 2.
    const auto submissions = [&] {
        std::map<QString, int> counts;
        for (const ServerRequest& request : server.requests(submitForms)) {
            for (const QJsonValue form : QJsonDocument::fromJson(request.body).array())
                ++counts[form["FormFill"]["DeviceUniqueId"].toString()];
        }
        return counts;
    };
    for (const bool marksFit : {false, true}) {
        SCOPED_TRACE(marksFit);
        server.misbehave({Fault::Offline});
        // Both forms are finished while the server is offline and the disk still works, so they
        // are in the archive before the faults begin.
        const std::map<QString, int> once{{finishForm("one"), 1}, {finishForm("two"), 1}};
        FaultyFileWrites& disk = FaultyFileWrites::install();
        if (marksFit)
            disk.failFilesNamed("MyGlobalStorage");
        else
            disk.failFrom(1);
        server.behave();
        // Clears what was asked before, so the counts below begin at zero. Forms of the earlier
        // round would show as extra keys if they were sent again.
        server.forgetRequests();
        forms()->userChanged(uIdAuth);
        passSeconds(2);
        ASSERT_EQ(submissions(), once);
        forms()->userChanged(uIdAuth);
        // Gives a second sending more than a minute to show itself.
        passSeconds(70);
        EXPECT_EQ(submissions(), once);
        if (!marksFit) {
            FaultyFileWrites::install();
            // The marks never reached the disk in this round, so nothing is claimed about a later
            // run.
            continue;
        }
        restart(Ending::Crash);
        FaultyFileWrites::install();
        launch();
        passSeconds(70);
        EXPECT_EQ(submissions(), once);
        for (const Ref<LocalArchivedFeedback>& entry : archived())
            EXPECT_TRUE(entry->isSent);
    }
}

// Both forms reach the disk before the crash, so it is the next run that drops them: the first
// because it is a demo, though it has an answer, the second because it has none.
TEST_F(FeedbackArchiveTest, ACrashDropsADemoAndAFormWithoutAnswers) {
    startForm(false);
    forms()->keepAnswers(answers("demo"));
    advance(FeedbackManager::keepingDelay);
    relaunch(Ending::Crash);
    EXPECT_TRUE(archived().empty());

    startForm();
    forms()->keepAnswers({});
    advance(FeedbackManager::keepingDelay);
    relaunch(Ending::Crash);
    EXPECT_TRUE(archived().empty());
}

TEST_F(FeedbackArchiveTest, ANewFormStopsAnOpenOneWithAnswersInsteadOfDroppingIt) {
    const QString open = startForm();
    forms()->keepAnswers(answers("kept"));
    // Neither a stop nor `keepingDelay` comes before this. The start itself has to put the open
    // form with its answer into the archive as one to upload.
    const QString next = startForm();
    ASSERT_EQ(archived().size(), 2);
    EXPECT_EQ(archived()[1]->fillId(), open);
    EXPECT_TRUE(archived()[1]->awaitsUpload());
    EXPECT_EQ(archived()[1]->form->Items.at(0)->Value, "kept");
    EXPECT_NE(next, open);
}

TEST_F(FeedbackArchiveTest, AFlippedByteInAStoreFileLosesNoWaitingForm) {
    const auto flip = [](const QString& name) {
        const File file = File::applicationStorageDirectory().resolvePath("stores/" + name);
        QByteArray bytes = file.read();
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        // Changes one bit in the middle and leaves the length as it was, so the damage can be
        // noticed only from the contents.
        bytes[bytes.size() / 2] ^= 0x04;
        file.write(bytes);
    };
    const QString waiting = startForm();
    ASSERT_TRUE(forms()->StopFeedback(answers("waits")));
    // One store is damaged at a time while its copy stays whole. The forms come back, and no loss
    // is reported.
    for (const char* name : {"MyGlobalStoragebigData.store", "DevicePrefrence.store"}) {
        SCOPED_TRACE(name);
        flip(name);
        relaunch(Ending::Crash);
        ASSERT_EQ(archived().size(), 1);
        EXPECT_EQ(archived()[0]->fillId(), waiting);
        EXPECT_EQ(archived()[0]->form->Items.at(0)->Value, "waits");
        EXPECT_FALSE(GlobalStorage::hasLostData());
    }

    // A second flip of the same bit would undo the first. The empty archive below therefore also
    // shows that the store was written anew after the loop had damaged it.
    flip("MyGlobalStoragebigData.store");
    flip("MyGlobalStoragebigData.store.copy");
    relaunch(Ending::Crash);
    EXPECT_TRUE(archived().empty());
    EXPECT_TRUE(GlobalStorage::hasLostData()) << "the member is told";
}

TEST_F(FeedbackArchiveTest, NoCharacterOfAnAnswerSpoilsTheArchive) {
    QString everyUnit(0x10000, Qt::Uninitialized);
    // Runs downwards from 0xFFFF to 0, so the low surrogates come before the high ones and no two
    // of them form a pair. The text thus holds each lone surrogate as well as the null character.
    for (int i = 0; i < everyUnit.size(); ++i)
        everyUnit[i] = QChar(0xFFFF - i);
    startForm();
    ASSERT_TRUE(forms()->StopFeedback(answers(everyUnit)));
    relaunch(Ending::Crash);
    // Compared inside `EXPECT_TRUE`, so that a failure does not print two texts of 65536
    // characters.
    EXPECT_TRUE(archived().at(0)->form->Items.at(0)->Value == everyUnit);
}

TEST_F(FeedbackArchiveTest, TheNextStartDropsOnlyAnOpenFormOrADemo) {
    // With no form started there is nothing to stop, and the call throws.
    EXPECT_THROW(forms()->StopFeedback({}), TextMessage);
    const QString finished = startForm();
    forms()->StopFeedback(answers());
    // Stays open without answers, so the next start drops it. The demo after it is stopped with an
    // answer and is dropped by the following start all the same.
    startForm();
    startForm(false);
    EXPECT_FALSE(forms()->isTheLastFormReal());
    forms()->StopFeedback(answers());
    const QString left = startForm();
    // Stopped as not completed. Unlike the open form above it stays in the archive, though it has
    // no answers either.
    forms()->StopFeedback({}, false);
    forms()->StartFeedback(Manager::todoManager()->getTodoFromTodoId(13));

    const PageData page = forms()->pageData(std::vector{11});
    ASSERT_EQ(page.links1.size(), 2);
    EXPECT_EQ(page.links1[0].id, left);
    EXPECT_EQ(page.links1[1].id, finished);
    EXPECT_EQ(page.links1[1].name, " پرسش‌نامهٔ کوتاه سلامت دهان");
    forms()->pageData();
    EXPECT_EQ(forms()->completedForms(), 1);
    EXPECT_EQ(forms()->canseledForms(), 2);
}

TEST_F(FeedbackArchiveTest, AFailedStoreIsReportedAndCanBeRepeated) {
    startForm();
    forms()->StopFeedback(answers("first"));
    startForm();
    FaultyFileWrites& disk = FaultyFileWrites::install();
    disk.failFrom(1, FaultyFileWrites::Fault::CutOff);
    const FeedbackManager::Answers second = answers("second");
    EXPECT_FALSE(forms()->StopFeedback(second));
    // A failed stop keeps the form in hand, so the same call can be made again until the disk
    // takes it. The archive ends up with one entry for it, not three.
    EXPECT_FALSE(forms()->StopFeedback(second));
    disk.heal();
    EXPECT_TRUE(forms()->StopFeedback(second));

    startForm();
    disk.failFrom(1, FaultyFileWrites::Fault::CutOff);
    EXPECT_FALSE(forms()->StopFeedback(answers("third")));
    relaunch(Ending::Crash);
    // The third reached the disk only as opened, without answers, and so is dropped.
    ASSERT_EQ(archived().size(), 2);
    EXPECT_EQ(archived()[0]->form->Items.at(0)->Value, "second");
    EXPECT_EQ(archived()[1]->form->Items.at(0)->Value, "first");
}

TEST_F(FeedbackArchiveTest, WhatComesAfterAStopGoesIntoANewForm) {
    const QString first = startForm();
    forms()->updateSamplingTable(1, 1);
    forms()->attachFileForCurrenQuestion("old", ".jpg", question(1));
    forms()->StopFeedback(answers("half"), false);
    // The first form as it was stopped. Nothing done for the next form may change it.
    const QString before = JSONParser::stringify(archived()[0]);

    // No `startForm` comes before this. The attachment after a stop opens a new form by itself,
    // which keeps the sampling table of the first but none of its files.
    forms()->attachFileForCurrenQuestion("new", ".jpg", question(1));
    EXPECT_TRUE(forms()->StopFeedback(answers("whole")));
    ASSERT_EQ(archived().size(), 2);
    EXPECT_EQ(JSONParser::stringify(archived()[1]), before);
    // Files are named by fill id and question, so the new form's file for question 1 does not
    // replace the old one.
    EXPECT_EQ(attachmentFolder().resolvePath(first + "_1.jpg").read(), "old");
    EXPECT_TRUE(archived()[0]->awaitsUpload());
    EXPECT_EQ(archived()[0]->form->FormFill->SamplingTableY, 1);
    EXPECT_EQ(archived()[0]->files.size(), 1);
}

TEST_F(FeedbackArchiveTest, EachMemberHasAnArchive) {
    startForm();
    forms()->StopFeedback(answers());
    server.behave();
    // An error page rather than a hang-up, which would close a connection that the sign-in may
    // be about to take.
    server.misbehave({Fault::ErrorPage, "Feedback/SubmitFilledForms"});
    signIn("reza", "paeez1404");
    EXPECT_TRUE(archived().empty());
    signIn();
    EXPECT_EQ(archived().size(), 1);

    // Empties the stored id, yet the relaunch still finds the member's archive.
    GlobalStorage::save("id_uniquecode", {});
    relaunch();
    EXPECT_EQ(archived().size(), 1) << "with the kept unique id lost";
}

TEST_F(FeedbackArchiveTest, AnUnreadableArchiveIsSetAside) {
    startForm();
    forms()->StopFeedback(answers());
    const QString good = GlobalStorage::load(archiveId).toString();
    // Each text with the number of entries that can still be read from it. The first is cut off
    // within its JSON, the second is no list, and the third has the good entry followed by three
    // unusable ones, so 1 remains.
    const std::pair<QString, size_t> cases[] = {
        {good.chopped(30), 0},
        {"{}", 0},
        {good.chopped(1) + R"(,{"form":null},{"form":{"FormFill":null}},7])", 1}};
    // Nothing advances the clock in this test, so the three texts are set aside at one moment.
    // Their names still differ: the first ends in this time, the others in 1 and 2 milliseconds
    // more.
    qint64 stamp = clock().now();
    for (const auto& [text, readable] : cases) {
        restart();
        // Saved between a restart and the next launch, so that no running manager writes its own
        // archive over the planted text.
        GlobalStorage::save(archiveId, text);
        relaunch();
        EXPECT_EQ(archived().size(), readable);
        startForm();
        EXPECT_TRUE(forms()->StopFeedback(answers()));
        relaunch(Ending::Crash);
        // The new form is added to what could be read, so a damaged archive does not stop later
        // forms from being kept.
        EXPECT_EQ(archived().size(), readable + 1);
        EXPECT_EQ(GlobalStorage::load(archiveId + "-damaged-" + QString::number(stamp++)), text);
    }
    // The keys of the archive and of the texts set aside contain the member's id, which must not
    // get into the log.
    EXPECT_FALSE(log().contains(uIdAuth));
}

/// A start reads the archive, the waiting list and the open form before it writes any: on a disk
/// without room for the archive, an unusable entry in it leaves the waiting forms where they are.
TEST_F(FeedbackArchiveTest, AnUnusableEntryInAnArchiveWithoutRoomLeavesTheWaitingFormsAlone) {
    startForm();
    ASSERT_TRUE(forms()->StopFeedback(answers("archived")));
    const QString archivedText = GlobalStorage::load(archiveId).toString();
    const auto refuseTheArchive = [] {
        FaultyFileWrites::install().failFilesNamed("MyGlobalStoragebigData");
    };
    refuseTheArchive();
    for (const char* text : {"first", "second"}) {
        startForm();
        ASSERT_TRUE(forms()->StopFeedback(answers(text)));
    }
    restart(Ending::Crash);
    FaultyFileWrites::install();
    // Replaces the closing bracket by an unusable entry and a new bracket. The disk has room for
    // this one write; the two other forms are still in the waiting list.
    ASSERT_TRUE(GlobalStorage::save(archiveId, archivedText.chopped(1) + R"(,{"form":null}])"));
    for (const bool hasRoom : {false, true}) {
        SCOPED_TRACE(hasRoom);
        restart(Ending::Crash);
        if (hasRoom) {
            FaultyFileWrites::install();
            server.behave();
        } else {
            refuseTheArchive();
        }
        launch();
        settle();
        QStringList kept;
        for (const Ref<LocalArchivedFeedback>& entry : archived())
            kept += entry->form->Items.at(0)->Value;
        // The same three forms in both rounds: first read from two places while the archive cannot
        // be written, then with room for them to be brought together.
        EXPECT_EQ(kept, (QStringList{"second", "first", "archived"}));
    }
    passSeconds(2);
    QStringList arrived;
    for (const QJsonObject& form : server.receivedForms())
        arrived += form["Items"][0]["Value"].toString();
    // Sorted because the order in which the server lists the forms does not matter here.
    arrived.sort();
    EXPECT_EQ(arrived, (QStringList{"archived", "first", "second"}));
}

// Setting a text aside writes the archive's store; while that has no room, a list kept apart that
// cannot be read stays where it lies, and no form is written over it, or nothing would be left of
// it after a crash.
TEST_F(FeedbackArchiveTest, AnUnreadableListKeptApartStaysUntilItsTextIsAside) {
    // Valid JSON, but its one entry has no form, so no form can be made from it.
    const QString text = R"([{"form":null,"note":")" + QString(300, u'ف') + R"("}])";
    for (const char* kind : {"id_waitingFeedbacks-", "id_openFeedback-"}) {
        const QString id = kind + QString(uIdAuth);
        SCOPED_TRACE(kind);
        FaultyFileWrites::install();
        ASSERT_TRUE(GlobalStorage::saveApart(id, text));
        for (const bool hasRoom : {false, true}) {
            SCOPED_TRACE(hasRoom);
            restart(Ending::Crash);
            FaultyFileWrites& writes = FaultyFileWrites::install();
            if (!hasRoom)
                writes.failFilesNamed("MyGlobalStoragebigData");
            // Taken before the launch, as the earliest time that the name of the text set aside
            // can have.
            const qint64 start = clock().now();
            launch();
            settle();
            if (!hasRoom) {
                // It would go to both places.
                startForm();
                forms()->keepAnswers(answers("new"));
                advance(FeedbackManager::keepingDelay);
                forms()->StopFeedback(answers("new"));
                restart(Ending::Crash);
                // Read after a crash, so this is what the disk holds and not what the run had in
                // memory.
                EXPECT_EQ(GlobalStorage::loadApart(id), text);
                continue;
            }
            EXPECT_FALSE(GlobalStorage::loadApart(id).isValid());
            std::optional<QVariant> aside;
            // The exact millisecond of the name is not known, so each one from the start of the
            // run until now is tried.
            for (qint64 stamp = start; !aside && stamp <= clock().now(); ++stamp) {
                if (QVariant kept =
                        GlobalStorage::load(archiveId + "-damaged-" + QString::number(stamp));
                    kept.isValid())
                    aside = kept;
            }
            ASSERT_TRUE(aside.has_value());
            EXPECT_EQ(aside->toString(), text);
        }
    }
}

TEST_F(FeedbackArchiveTest, AQuestionKeepsOneFileOfEachExtensionInsideTheFolder) {
    const QString id = startForm();
    // The extension also serves as the contents. ".jpg" and "jpg" give the same name, so the
    // second replaces the first and five calls leave four files. The slashes of the last one
    // become underscores, which keeps it in the folder.
    for (const char* extension : {".jpg", "jpg", "pdf", "", "/../../escaped.txt"})
        EXPECT_TRUE(forms()->attachFileForCurrenQuestion(extension, extension, question(7)));
    EXPECT_THAT(attachmentNames(),
                testing::UnorderedElementsAre(id + "_7.jpg", id + "_7.pdf", id + "_7.",
                                              id + "_7_.._.._escaped.txt"));
    EXPECT_EQ(archived()[0]->files.size(), 4);

    // From here a write is cut off. The file already there for question 7 has to keep its old
    // contents, and question 8 must not get an entry without a file.
    FaultyFileWrites::install().failFrom(1, FaultyFileWrites::Fault::CutOff);
    EXPECT_FALSE(forms()->attachFileForCurrenQuestion("lost", "jpg", question(7)));
    EXPECT_FALSE(forms()->attachFileForCurrenQuestion("lost", "jpg", question(8)));
    EXPECT_EQ(archived()[0]->files.size(), 4);
    EXPECT_EQ(attachmentFolder().resolvePath(id + "_7.jpg").read(), "jpg");
}

TEST_F(FeedbackArchiveTest, EveryRecordingIsAttachedToItsQuestionBeforeTheStopReturns) {
    const QString id = startForm();
    forms()->recordSound(question(1));
    advance(1000);
    // Starting the next recording ends the one before it and attaches it to question 1.
    forms()->recordSound(question(2));
    // Runs 5 seconds past the limit. The file expected below has 600 seconds, so the recording
    // ends at the limit by itself.
    advance(QuestionRecorder::limit + 5000);
    forms()->stopRecording();
    forms()->recordSound(question(3));
    advance(2000);
    // The third recording is still running. The stop has to end and attach it before it returns,
    // which leaves the call after it nothing to do.
    forms()->StopFeedback(answers());
    forms()->stopRecording();

    relaunch(Ending::Crash);
    ASSERT_EQ(archived().size(), 1);
    EXPECT_EQ(archived()[0]->files.size(), 3);
    const std::pair<const char*, int> seconds[] = {{"_1.wav", 1}, {"_2.wav", 600}, {"_3.wav", 2}};
    // The size follows from the length: one second gives 44 + 88'200 = 88'244 bytes.
    for (const auto& [name, length] : seconds)
        EXPECT_EQ(attachmentFolder().resolvePath(id + name).size(), 44 + length * 88'200) << name;
}

} // namespace

} // namespace tavelin
