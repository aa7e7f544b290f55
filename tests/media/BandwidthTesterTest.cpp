/*
 * Drives BandwidthTester first over a scripted HTTP layer, where the tests decide what arrives and
 * when, and then over a real local socket. A tester takes one sample a second once the response is
 * open and reports after the third, or earlier if the download ends well; a failed one reports
 * nothing. The fixture collects samples and reports over all testers of a test, so later
 * expectations include earlier runs.
 */
#include "media/video/BandwidthTester.h"

#include "support/RuntimeTest.h"
#include "support/ScriptedHttp.h"
#include "support/WatchedHttp.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tavelin {

namespace {

class BandwidthTesterTest : public RuntimeTest {
protected:
    Ref<BandwidthTester> start(double latency, const QString& address) {
        auto tester = make<BandwidthTester>(latency, address);
        tester->addEventListener(BandwidthTester::TEST, this,
                                 [this, self = tester.get()] { samples += self->last_speed(); });
        tester->addEventListener(BandwidthTester::BAND_TESTED, this, [this] { ++reports; });
        tester->start();
        return tester;
    }

    QList<double> samples;
    int reports = 0;
};

TEST_F(BandwidthTesterTest, ThreeSecondsFromTheOpeningGiveTheMeanAndThePeak) {
    ScriptedHttp& http = ScriptedHttp::install();
    const auto tester = start(0.5, "http://host/film");
    advance(5000);
    http.last().open();
    // These are running totals in kilobits, and 125 bytes make one kilobit. The steps are 601,
    // 1000 and 204, which the latency of 0.5 halves to 300, 500 and 102 with fractions dropped.
    for (const qint64 kilobits : {601, 1601, 1805}) {
        EXPECT_EQ(tester->getBandwidth(), 0);
        http.last().progress(kilobits * 125, 0);
        advance(1000);
    }
    EXPECT_TRUE(http.last().wasCancelled());
    advance(5000);
    EXPECT_EQ(samples, (QList<double>{300, 500, 102}));
    EXPECT_EQ(reports, 1);
    // The mean of the samples is 902 / 3 = 300.67, met here as 301.
    EXPECT_EQ(tester->getBandwidth(), 301);
    EXPECT_EQ(tester->getPeak(), 500);
}

TEST_F(BandwidthTesterTest, AnEarlyEndCountsAsFastAndAFailureAsNothing) {
    ScriptedHttp& http = ScriptedHttp::install();
    const auto tester = start(0, "http://host/film");
    for (const bool fails : {true, false}) {
        tester->start();
        http.last().open();
        http.last().progress(12'500, 0);
        advance(1000);
        fails ? http.last().fail() : http.last().reply({});
        advance(5000);
        EXPECT_EQ(reports, fails ? 0 : 1);
    }
    EXPECT_EQ(samples, (QList<double>{100, 100}));
    // A download that ends before its third sample counts as 10000, while the peak stays at the
    // 100 measured.
    EXPECT_EQ(tester->getBandwidth(), 10000);
    EXPECT_EQ(tester->getPeak(), 100);
}

TEST_F(BandwidthTesterTest, RealDownloadsOfAnySizeAreMeasuredAndThenClosed) {
    const WatchedHttp& http = WatchedHttp::install();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = "http://127.0.0.1:" + QString::number(server.serverPort());
    const auto answer = [&](const QByteArray& status, qint64 length, qint64 sent) {
        EXPECT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
        QTcpSocket* socket = server.nextPendingConnection();
        EXPECT_TRUE(waitUntil([&] { return socket->bytesAvailable() > 0; }));
        socket->write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(length) + "\r\n\r\n" + QByteArray(sent, 'v'));
        return socket;
    };

    auto tester = start(0, address);
    answer("404 Not Found", 10, 10);
    ASSERT_TRUE(waitUntil([&] { return log().contains("HTTP status 404"); }));
    advance(5000);
    EXPECT_TRUE(samples.isEmpty());
    EXPECT_EQ(reports, 0);

    tester = start(0, address);
    answer("200 OK", 1000, 1000);
    ASSERT_TRUE(waitUntil([&] { return reports == 1; }));
    // This download ended before any sample was taken, so the peak is 10000 as well.
    EXPECT_EQ(tester->getPeak(), 10000);

    // The whole answer fits one packet, so it has all been counted when the first sample is taken.
    tester = start(0, address);
    // 4 << 30 would overflow an int, hence the cast. The 3750 bytes sent are 30 kilobits, and the
    // silence after them gives two samples of 0.
    const QTcpSocket* socket = answer("200 OK", qint64(4) << 30, 3750);
    ASSERT_TRUE(waitUntil([&] {
        advance(1);
        return reports == 2;
    }));
    EXPECT_EQ(samples, (QList<double>{30, 0, 0}));
    EXPECT_TRUE(waitUntil([&] { return socket->state() == QTcpSocket::UnconnectedState; }));

    // A page that is no film never opens the measurement, however fast it trickles.
    tester = start(0, address);
    QTcpSocket* trickling = answer("404 Not Found", qint64(4) << 30, 0);
    const auto ended = [&] { return log().contains("took longer than any may"); };
    int seconds = 0;
    // The limit of 120 ends the loop if the client never gives up; it is expected to do so within
    // 20 seconds, though data keeps coming.
    for (; seconds < 120 && !ended(); ++seconds) {
        // The clock moves once the client has read them: unread, they would be silence.
        const qint64 read = http.bodyBytesRead();
        trickling->write(QByteArray(4 * Http::slowestRate, 'v'));
        ASSERT_TRUE(
            waitUntil([&] { return http.bodyBytesRead() >= read + 4 * Http::slowestRate; }));
        advance(1000);
    }
    EXPECT_TRUE(ended());
    EXPECT_LE(seconds, 20);
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(waitUntil([&] { return trickling->state() == QTcpSocket::UnconnectedState; }));
}

} // namespace

} // namespace tavelin
