/*
 * Runs picture, JSON and Base64 jobs and collects the replies that come back through a receiver,
 * which is an object paired with one of its methods. The job tests run twice, with workers and
 * without, because callers should get the same results either way. Without workers the jobs run on
 * the event thread. Further tests cover a restart, a missing permission and an unusable worker
 * module.
 */
#include "foundation/images/WorkerFunctions.h"

#include "foundation/images/BgWorker.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/io/File.h"
#include "support/FakePermissions.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

class WorkerFunctionsTest : public RuntimeTest {
public:
    // Public because the test classes derived from this one form pointers to these methods, which
    // the language forbids for protected members named through the base.
    void receive(const QVariantList& result) { results.push_back(result); }
    void receiveOther(const QVariantList&) {}

protected:
    void startWorkers() {
        WorkerFunctions::setUp();
        // Moves the test clock so that the delayed start can happen. isDebugMode stays true for as
        // long as jobs run on the event thread.
        advance(100);
        ASSERT_TRUE(waitUntil([] { return !WorkerFunctions::isDebugMode(); }));
    }
    // Hands out the oldest reply. After a timeout it gives an empty list, so callers read fields
    // with value(), which tolerates a missing index.
    QVariantList nextResult() {
        EXPECT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
        return results.isEmpty() ? QVariantList() : results.takeFirst();
    }
    QVariantList decode(const QVariant& source, const ImageJobOptions& options = {}) {
        WorkerFunctions::createBitmapFromByte(source, receiver, options);
        // A picture must not be delivered inside the call, even without workers.
        EXPECT_TRUE(results.isEmpty());
        return nextResult();
    }
    static QByteArray picture(QRgb colour = 0xFF102030) {
        QImage image(120, 80, QImage::Format_ARGB32);
        image.fill(colour);
        return ImageCodec::encodePng(image);
    }

    const WorkerReceiver receiver{this, &WorkerFunctionsTest::receive};
    QList<QVariantList> results;
};

/// The parameter says whether the workers run.
class WorkerJobsTest : public WorkerFunctionsTest, public testing::WithParamInterface<bool> {
    void SetUp() override {
        if (GetParam())
            startWorkers();
    }
};
INSTANTIATE_TEST_SUITE_P(OnWorkers, WorkerJobsTest, testing::Bool());

TEST_P(WorkerJobsTest, PicturesAreDecodedAndResized) {
    const File file(scratchPath("a b.png"));
    file.write(picture(0x80FF0000));
    const QVariantList plain = decode(file.url());
    // The bytes are in ARGB order and not premultiplied, otherwise the red would read 80.
    EXPECT_EQ(plain.value(0).toByteArray().left(4).toHex(), "80ff0000");
    EXPECT_EQ(ImageJob::toImage(plain).size(), QSize(120, 80));

    const auto image = [&](const ImageJobOptions& options) {
        return ImageJob::toImage(decode(picture(), options));
    };
    EXPECT_EQ(image({.imageW = 30}).size(), QSize(30, 20));
    EXPECT_EQ(image({.imageH = 40}).size(), QSize(60, 40));
    // The 120x80 picture fills the square, so row 2 has its colour. With the first option set it
    // is fitted as 30x20 in rows 5 to 24 and row 2 is empty, until the last two options fill that
    // margin.
    EXPECT_EQ(image({.imageW = 30, .imageH = 30}).pixel(15, 2), 0xFF102030);
    EXPECT_EQ(image({true, 30, 30}).pixel(15, 2), 0u);
    EXPECT_NE(image({true, 30, 30, true, 6}).pixel(15, 2), 0u);
}

TEST_P(WorkerJobsTest, FailuresComeBackAsOneText) {
    // A missing file, a truncated PNG, data that is no bitmap and an impossible size all end in a
    // list holding one text, which toImage turns into a null image.
    const std::pair<QVariantList, const char*> cases[] = {
        {decode(scratchPath("missing")), "load byte error for image target /"},
        {decode(picture().chopped(40)), "null was false . "},
        {decode(QByteArray("<svg/>")), "null was false . "},
        {decode(picture(), {.imageW = 1e9}), "Image loader on worker error : "}};
    for (const auto& [result, beginning] : cases) {
        ASSERT_EQ(result.size(), 1) << beginning;
        EXPECT_THAT(result[0].toString().toStdString(), testing::StartsWith(beginning));
        EXPECT_TRUE(ImageJob::toImage(result).isNull());
    }
}

TEST_P(WorkerJobsTest, JsonAndBase64) {
    WorkerFunctions::JSONPars(R"({"a": "b"})", receiver);
    // Unlike pictures, JSON is answered inside the call when no workers run.
    EXPECT_EQ(results.isEmpty(), GetParam());
    EXPECT_EQ(nextResult().value(0).toMap().value("a"), "b");

    WorkerFunctions::byteToBase64("abc", receiver);
    EXPECT_EQ(nextResult(), QVariantList{"YWJj"});
    WorkerFunctions::base64ToByte("YWJj", receiver);
    // The reply is the path of a file with the decoded bytes, not the bytes themselves, and the
    // test removes that file.
    const File decoded(nextResult().value(0).toString());
    EXPECT_EQ(decoded.read(), "abc");
    decoded.deleteFile();
}

TEST_P(WorkerJobsTest, WithdrawingTakesTheOldestRequestOfThatReceiver) {
    for (const double width : {30, 60})
        WorkerFunctions::createBitmapFromByte(picture(), receiver, {.imageW = width});
    EXPECT_FALSE(WorkerFunctions::removeFunction({this, &WorkerFunctionsTest::receiveOther}));
    // A receiver is matched by object and method, so an equal one made on the spot works. It
    // withdraws the request for width 30, and the next reply is the one for 60.
    EXPECT_TRUE(WorkerFunctions::removeFunction({this, &WorkerFunctionsTest::receive}));
    EXPECT_EQ(nextResult().value(1), 60);
    // The withdrawn job still runs. Its reply, number 0, is logged and dropped.
    ASSERT_TRUE(waitUntil([&] { return log().contains("Nobody waits for the worker's reply 0"); }));
    EXPECT_TRUE(results.isEmpty());
    EXPECT_FALSE(WorkerFunctions::removeFunction(receiver));
}

TEST_F(WorkerFunctionsTest, RepliesOfAnEndedRunReachNobody) {
    startWorkers();
    // Enough jobs that some are likely still open at the restart. A late reply would show up with
    // width 120 instead of 30.
    for (int i = 0; i < 20; ++i)
        WorkerFunctions::createBitmapFromByte(picture(), receiver);
    restart();
    EXPECT_EQ(decode(picture(), {.imageW = 30}).value(1), 30);
}

TEST_F(WorkerFunctionsTest, WorkersWaitForThePermissionWithoutAsking) {
    auto& user = FakePermissions::install();
    WorkerFunctions::setUp();
    advance(1000);
    // Starting the workers must not prompt the user. They wait until the permission is given for
    // another reason.
    EXPECT_EQ(user.requestCount(Permission::Storage), 0);
    EXPECT_TRUE(WorkerFunctions::isDebugMode());
    user.answer(Permission::Storage, PermissionStatus::Granted);
    startWorkers();
}

TEST_F(WorkerFunctionsTest, WithoutTheModuleJobsStayOnTheEventThread) {
    options().appDir = scratchPath("app");
    File(scratchPath("app/Data/bgWork")).write("");
    WorkerFunctions::setUp();
    advance(1000);
    EXPECT_TRUE(WorkerFunctions::isDebugMode());
    EXPECT_TRUE(log().contains("Remove the older worker module Data/bgWork"));
    // On the event thread a parse error is raised straight to the caller.
    EXPECT_THROW(WorkerFunctions::JSONPars("1, 2", receiver), RuntimeError);

    const BgWorker handler([this](const QVariantList& reply) { receive(reply); });
    // For this command the reply carries the number 7 alone, without the payload.
    handler.handleCommandMessage({99, 7u, "payload"});
    EXPECT_EQ(nextResult(), QVariantList{7u});
}

} // namespace
} // namespace tavelin
