/*
 * Measures how a survey copes with large amounts of data: the memory used to upload a long
 * recording, the time to keep one more answer, and the time to stop a form when the archive is
 * full. The archive is filled by stopping one real form, copying it under new ids and relaunching
 * with the copies stored. The time measurements run offline after signing in and use medians of
 * nine turns. The upload goes to a server program that is started for it and whose received file
 * is compared with what was sent.
 */
#include "Figures.h"
#include "Memory.h"
#include "foundation/storage/GlobalStorage.h"
#include "survey/SurveyTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>

namespace tavelin {

namespace {

// Writing 5 to clear_refs makes Linux set the peak, VmHWM, back to the memory resident at that
// moment. Otherwise an earlier, higher peak would hide that of the upload.
void resetPeakMemory() {
    QFile references("/proc/self/clear_refs");
    EXPECT_TRUE(references.open(QIODevice::WriteOnly) && references.write("5") == 1);
}

class SurveyBench : public SurveyTest {
protected:
    // Answers 0, 4, ... 48 carry a text and the other 37 an empty one.
    static FeedbackManager::Answers fiftyAnswers() {
        FeedbackManager::Answers list;
        for (int i = 0; i < 50; ++i)
            list.push_back(answers(i % 4 == 0 ? "درمانگاه محله دور است و نوبت دیر "
                                                "می‌دهند"
                                              : "")
                               .front());
        return list;
    }

    // Repeats the fifty in order: the answer at index 399 is a copy of number 399 % 50 = 49.
    static FeedbackManager::Answers manyAnswers(int count) {
        FeedbackManager::Answers list;
        while (std::ssize(list) < count)
            list.push_back(fiftyAnswers()[list.size() % 50]);
        return list;
    }

    /// Has the archive hold that many copies of its first form, with other fill ids.
    void fillArchive(int count, bool othersAreSent) {
        // Needs a form in the archive already, as the callers see to by stopping one first. The
        // new list replaces the stored one, so a count of 0 leaves an empty archive.
        RecordList<LocalArchivedFeedback> entries;
        for (int i = 0; i < count; ++i) {
            const auto& entry = entries.emplace_back(JSONParser::makeCopy(archived()[0]));
            // The loop index at the end keeps the copies' ids apart.
            entry->form->FormFill->DeviceUniqueId += QString::number(i);
            entry->isSent = othersAreSent;
        }
        restart();
        GlobalStorage::save(QString("id_feedbacks-") + uIdAuth, JSONParser::stringify(entries));
        relaunch();
    }

    /// The median time from an answer of a form at its question 400 until it is on the disk,
    /// with that many earlier forms of 400 answers in the archive.
    double keepTime(int earlierForms) {
        startForm();
        forms()->StopFeedback(manyAnswers(400));
        fillArchive(earlierForms, true);
        startForm();
        // One answer short of 400: each turn adds the last one before the clock starts and takes
        // it off again afterwards. Without that the lists would grow to 408.
        FeedbackManager::Answers given = manyAnswers(399);
        std::array<double, 9> times{};
        for (double& time : times) {
            given.push_back(fiftyAnswers()[given.size() % 50]);
            time = bestOf(1, [&] {
                // Keeping only starts a delay, and the write follows when it has run out. The
                // clock therefore has to cover the advance as well.
                forms()->keepAnswers(given);
                advance(FeedbackManager::keepingDelay);
            });
            given.pop_back();
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    /// The median of several stops, with an archive of 1,000 forms and no connection.
    double stopTime(bool othersAreSent) {
        launchAndSignIn();
        // Signing in comes first, while the server still answers.
        server.misbehave({Fault::Offline});
        startForm();
        forms()->StopFeedback(fiftyAnswers());
        fillArchive(1000, othersAreSent);

        std::array<double, 9> times{};
        for (double& time : times) {
            // Starting the form and building its answers stay outside the time, which covers
            // StopFeedback alone.
            startForm();
            const FeedbackManager::Answers given = fiftyAnswers();
            time = bestOf(1, [&] { EXPECT_TRUE(forms()->StopFeedback(given)); });
            settle();
        }
        // Each of the nine stops must have added its form, giving 1,009. The form that served as
        // the model was replaced by its copies.
        EXPECT_EQ(archived().size(), 1000 + times.size());
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

TEST_F(SurveyBench, UploadingTheLongestRecording) {
    // In a process of its own, so that its memory is not counted.
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/tavelin-server",
                  {"--api-key", apiKey, "--received", scratchPath("received")});
    ASSERT_TRUE(program.waitForReadyRead());
    // The server's first line of output is its address, which has to be known before signing in.
    domain = program.readLine().trimmed();
    launchAndSignIn();

    constexpr qsizetype size = 52'920'044;
    // Divisible by four: the 13,230,011 words filled below cover every byte. The fixed seed makes
    // each call return the same bytes, so the recording can be made anew for the final comparison
    // and need not be held during the upload.
    const auto recording = [] {
        QByteArray bytes(size, '\0');
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        return bytes;
    };
    const double idle = memory("VmRSS:");
    const QString id = startForm();
    ASSERT_TRUE(forms()->attachFileForCurrenQuestion(recording(), ".wav", question(1)));
    // Reset only after attaching, so the memory that making and attaching the recording took for a
    // moment is not in the peak.
    resetPeakMemory();
    forms()->StopFeedback(answers());
    settle();
    const double peak = memory("VmHWM:");
    program.terminate();
    program.waitForFinished();

    ASSERT_TRUE(received(id + "/1.wav").read() == recording());
    reportRatio("Uploading a recording: peak memory above idle", peak - idle, "the file",
                size / 1048576.0, 5, "MiB");
}

TEST_F(SurveyBench, KeepingAnAnswerWhateverTheArchiveHolds) {
    launchAndSignIn();
    server.misbehave({Fault::Offline});
    const double alone = keepTime(0);
    // The archive should hardly matter: ten times as many forms get the same limit of 1.2 times
    // the empty archive's time.
    for (const int earlier : {100, 1000}) {
        reportRatio(
            QStringLiteral("Keeping an answer at question 400, %1 earlier forms").arg(earlier),
            keepTime(earlier), "no earlier form", alone, 1.2);
    }
}

TEST_F(SurveyBench, StoppingAFormAfterAThousandSentOnes) {
    reportLimit("StopFeedback, 1,000 sent forms of 50 answers", stopTime(true), 100, "ms");
}

TEST_F(SurveyBench, StoppingAFormAfterAThousandUnsentOnes) {
    reportLimit("StopFeedback, 1,000 unsent forms of 50 answers", stopTime(false), 100, "ms");
}

} // namespace

} // namespace tavelin
