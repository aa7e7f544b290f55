/*
 * Sends forms and photographs over a link of limited speed, or to a server whose answers come
 * late, and counts the copies that arrive. Forms are mostly finished while the server is
 * unreachable, then the link is slowed and the app restarted so that they all go at once. Time
 * runs until everything is sent or the allowance is used up, after which the request bodies are
 * searched for each fill id. The last test turns to downloads and checks that slow forms are not
 * asked for twice.
 */
#include "survey/SurveyTest.h"

#include <QRandomGenerator>

namespace tavelin {

namespace {

/// Uploads and downloads over the stand-in's slow link, and a server that answers late.
class SlowLinkTest : public SurveyTest {
protected:
    static constexpr qint64 kib = 1024;

    SlowLinkTest() { launchAndSignIn(); }

    /// About as large as a photograph from a tablet's camera, and as little compressible.
    static QByteArray photograph(qsizetype size = 420'000) {
        QByteArray bytes(size, Qt::Uninitialized);
        // The fixed seed gives the same bytes on each call, so a received file can be compared
        // with a fresh photograph(). The fill covers size / 4 words of four bytes, so the size has
        // to be a multiple of 4, as 420'000 and 100'000 are; other sizes would leave the last
        // bytes unset.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        return bytes;
    }

    /// The requests to `endpoint` whose whole body the server received with that fill id.
    int copiesOf(const QString& endpoint, const QString& fillId) const {
        // Kept in a local so that begin() and end() belong to the same vector.
        const std::vector<ServerRequest> all = server.requests(endpoint);
        return int(std::count_if(all.begin(), all.end(), [&](const ServerRequest& request) {
            return request.body.contains(fillId.toUtf8());
        }));
    }

    // A form counts as done when it is marked sent and none of its files is left on the device. An
    // empty archive also gives true, so the tests check the arrived copies as well.
    static bool allSent() {
        const RecordList<LocalArchivedFeedback> entries = archived();
        return std::all_of(entries.begin(), entries.end(), [](const auto& entry) {
            return entry->isSent && std::none_of(entry->files.begin(), entry->files.end(),
                                                 [](const auto& file) { return file->exists(); });
        });
    }
};

TEST_F(SlowLinkTest, PhotographsAndFormsCrossASlowUplinkOnceAndLeaveTheTablet) {
    struct Case {
        const char* what;
        qint64 uplink;
        int forms;
        bool withPhotograph;
    };
    // The photograph's 420'000 bytes need about 103 s at 4 KiB/s and 26 s at 16 KiB/s. Four forms
    // of 6000 two-byte letters are 48'000 bytes, about 23 s at 2 KiB/s.
    const Case cases[] = {
        {"a photograph at 4 KiB/s", 4 * kib, 1, true},
        {"a photograph at 16 KiB/s", 16 * kib, 1, true},
        {"a batch of long forms at 2 KiB/s", 2 * kib, 4, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The forms wait while the server cannot be reached, and go together at the next start.
        server.misbehave({Fault::Offline, submitForms});
        QStringList ids;
        for (int i = 0; i < each.forms; ++i) {
            ids.push_back(finishForm(QString(6000, u'ب'), each.withPhotograph
                                                              ? QByteArrayList{photograph()}
                                                              : QByteArrayList{}));
            settle();
        }
        server.behave();
        // The attempts made while offline are dropped here, so the counts below cover only what is
        // sent after the restart.
        server.forgetRequests();
        server.limitLink({.uplink = each.uplink});
        restart();
        launch();
        passLinkSeconds(1200, &allSent);
        EXPECT_TRUE(allSent());
        for (const QString& id : ids) {
            EXPECT_EQ(copiesOf(submitForms, id), 1) << id.toStdString();
            EXPECT_EQ(server.receivedForms().count(id), 1);
            if (each.withPhotograph) {
                EXPECT_EQ(copiesOf(submitFile, id), 1) << id.toStdString();
                EXPECT_EQ(received(id + "/1.jpg").read(), photograph());
            }
        }
        server.limitLink({});
    }
}

TEST_F(SlowLinkTest, AServerThatAnswersLateStoresEveryFormAndPhotographOnce) {
    // The delay is in milliseconds: each answer comes 25 s after its request.
    server.misbehave({.kind = Fault::Late, .code = 25'000});
    QStringList ids;
    for (int minute = 0; minute < 10; ++minute) {
        // Minutes 0, 3, 6 and 9 each finish a form, which gives the four ids expected below.
        if (minute % 3 == 0)
            ids.push_back(finishForm("پاسخ", {photograph(100'000)}));
        passLinkSeconds(60);
    }
    EXPECT_TRUE(allSent());
    ASSERT_EQ(ids.size(), 4);
    for (const QString& id : ids) {
        EXPECT_EQ(copiesOf(submitForms, id), 1) << id.toStdString();
        EXPECT_EQ(copiesOf(submitFile, id), 1) << id.toStdString();
    }
    EXPECT_EQ(server.receivedForms().size(), ids.size());
}

TEST_F(SlowLinkTest, FormsThatCrossAnUplinkSlowerThanAKibASecondAreStoredOnceAndMarkedSent) {
    // 61 KB in one request: over two minutes at this rate, longer than it could take at the
    // slowest rate that the wait for it assumes.
    server.misbehave({Fault::Offline, submitForms});
    QStringList ids;
    for (int i = 0; i < 2; ++i) {
        ids.push_back(finishForm(QString(15'000, u'ب')));
        settle();
    }
    server.behave();
    server.forgetRequests();
    // The letter takes two bytes in UTF-8, so the two forms hold 60'000 bytes, and 60'000 / 450 is
    // about 133 s.
    server.limitLink({.uplink = 450});
    restart();
    launch();
    passLinkSeconds(600, &allSent);
    server.limitLink({});
    EXPECT_TRUE(allSent());
    for (const QString& id : ids)
        EXPECT_EQ(copiesOf(submitForms, id), 1) << id.toStdString();
}

TEST_F(SlowLinkTest, AServerThatAnswersAfterTheDeadlineGetsAFormAtMostTwiceAndItIsMarkedSent) {
    // It stores each form at once, and answers 70 s later.
    server.misbehave({.kind = Fault::Late, .endpoint = submitForms, .code = 70'000});
    const QStringList ids{finishForm(), finishForm()};
    passLinkSeconds(300, &allSent);
    EXPECT_TRUE(allSent());
    // One repeat is allowed, because the answer to the first copy comes too late for the app to
    // know that it was stored.
    for (const QString& id : ids)
        EXPECT_LE(copiesOf(submitForms, id), 2) << id.toStdString();
}

TEST_F(SlowLinkTest, NineFormsThatDownloadSlowlyAreEachAskedForOnceAndAllListed) {
    // Six download at a time; the last three wait for a connection as long as the first six take.
    QList<int> todoIds;
    server.edit([&](SurveyService& service) {
        const QJsonObject model = service.data.todos[0].toObject();
        for (int i = 1; i <= 9; ++i) {
            const int formId = 600 + i;
            service.data.copyForm(101, formId);
            QJsonObject form = service.data.forms[formId]["Form"].toObject();
            form["Padding"] = QString(80 * kib, u'x');
            service.data.forms[formId]["Form"] = form;
            QJsonObject todo = model;
            QJsonObject inner = todo["Todo"].toObject();
            inner["Id"] = 20 + i;
            todo["Todo"] = inner;
            todo["FormId"] = formId;
            todo["TodoFileUId"] = QJsonValue();
            service.data.todos.append(todo);
            todoIds.push_back(20 + i);
        }
        QJsonObject account = service.data.accounts[0].toObject();
        account["TodoIds"] =
            QJsonArray::fromVariantList(QVariantList(todoIds.begin(), todoIds.end()));
        service.data.accounts[0] = account;
    });
    // Nine paddings of 80 KiB are 720 KiB, or 180 s if they share 4 KiB/s, which fits in the 300 s
    // allowed below.
    server.limitLink({.downlink = 4 * kib});
    listen(*Manager::todoManager(), {FeedBackEvent::ALL_FORMS_READY});
    http->forget();
    server.forgetRequests();
    Manager::todoManager()->startUpdating();
    const auto allListed = [&] {
        return std::all_of(todoIds.begin(), todoIds.end(),
                           [](int id) { return Manager::todoManager()->canBeFilled(id); });
    };
    passLinkSeconds(300, allListed);
    EXPECT_THAT(takeHeard(), testing::EndsWith("ALL_FORMS_READY"));
    // Counted at the client and at the server, so neither a repeat that never arrived nor one that
    // did can go unnoticed.
    EXPECT_EQ(http->count("Todo/Form"), 9);
    EXPECT_EQ(server.requests("Feedback/Todo/Form").size(), 9u);
    for (const int id : todoIds)
        EXPECT_TRUE(Manager::todoManager()->canBeFilled(id)) << id;
}

} // namespace

} // namespace tavelin
