/*
 * Checks how addresses become cached files, using scripted HTTP replies and a clock that the tests
 * move by hand. A saver made by the fixture reports to a listener that appends each completion to
 * one list. The usual path is load, a reply through the last request, a wait for the write to
 * finish, then a look at the file named by the newest event. A load returns true when a copy or a
 * device file can be served, and false when a download is needed or the address is refused.
 */
#include "foundation/files/URLSaver.h"

#include "support/FakePermissions.h"
#include "support/FaultyFileWrites.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedHttp.h"

#include <QScopeGuard>

namespace tavelin {
namespace {

class URLSaverTest : public RuntimeTest {
protected:
    Ref<URLSaver> saver(bool addressOnly = true) {
        // The list keeps the saver alive after the caller drops its reference, so that pending
        // replies and retries still reach it.
        const Ref<URLSaver> made = savers.emplace_back(make<URLSaver>(addressOnly));
        made->addEventListener(URLSaverEvent::LOAD_COMPLETE, this,
                               [this](URLSaverEvent& event) { completed.push_back(event); });
        return made;
    }
    bool waitForCompleted(size_t count) {
        return waitUntil([&] { return completed.size() >= count; });
    }
    // Needs at least one completion, because back() on an empty vector is undefined.
    File served() const { return File::fromAddress(completed.back().offlineTarget).value(); }
    File download(const QString& address, const QByteArray& content,
                  const URLSaverOptions& options = {}) {
        // Counted before the load so that the wait is for this download and not for an earlier
        // one.
        const size_t before = completed.size();
        EXPECT_FALSE(saver()->load(address, options));
        http->last().reply(content);
        EXPECT_TRUE(waitForCompleted(before + 1));
        return served();
    }

    ScriptedHttp* http = &ScriptedHttp::install();
    // The folder is looked up while the fixture is being built, and later restarts go on using the
    // same path.
    const File cache = File::applicationStorageDirectory().resolvePath("offlines");
    const QString url = "http://host/a b.png?v=1";
    std::vector<Ref<URLSaver>> savers;
    std::vector<URLSaverEvent> completed;
};

TEST_F(URLSaverTest, DownloadsOnceAndServesTheCopyInLaterRuns) {
    double fraction = 0;
    const Ref<URLSaver> first = saver();
    first->addEventListener(URLSaverEvent::LOADING, this,
                            [&](URLSaverEvent& event) { fraction = event.precent; });
    EXPECT_FALSE(first->load(""));
    EXPECT_FALSE(first->load(url, {.extention = "jpg"}));
    EXPECT_EQ(http->last().request.url, "http://host/a%20b.png?v=1");
    http->last().progress(1, 4);
    EXPECT_EQ(fraction, 0.25);
    http->last().reply("data");
    ASSERT_TRUE(waitForCompleted(1));
    // The scheme, slash, space and equals sign are dropped and the question mark becomes Q: "host"
    // + "ab.png" + "Q" + "v1", then ".jpg" from the options.
    EXPECT_EQ(served(), cache.resolvePath("hostab.pngQv1.jpg"));
    EXPECT_FALSE(completed[0].wasLoadedBefor);

    // The record of the download must already be on disk here, as a crash leaves no chance to
    // write it later.
    restart(Ending::Crash);
    http = &ScriptedHttp::install();
    // The copy is found by its address, without repeating the extension. With the address alone
    // wanted, the event arrives inside the call, but the saver below has to read the bytes first
    // and is waited for.
    EXPECT_TRUE(saver()->load(url));
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_TRUE(completed[1].wasLoadedBefor);
    EXPECT_TRUE(saver(false)->load(url));
    ASSERT_TRUE(waitForCompleted(3));
    EXPECT_EQ(completed[2].loadedBytes, "data");
    EXPECT_EQ(http->count(), 0);
}

TEST_F(URLSaverTest, RetriesEveryTenSecondsUntilCancelled) {
    const Ref<URLSaver> loader = saver();
    loader->load(url);
    // An error page must not be stored as the content, and a successful status with an empty body
    // counts as a failure too.
    for (const HttpReply& failure : {HttpReply{}, HttpReply{404, "page"}, HttpReply{200}}) {
        const int before = http->count();
        http->last().finish(failure);
        // 9999 ms is one short of the retry interval, so the next millisecond has to send exactly
        // one request.
        advance(9999);
        EXPECT_EQ(http->count(), before);
        advance(1);
        EXPECT_EQ(http->count(), before + 1);
    }
    loader->cansel();
    EXPECT_TRUE(http->last().wasCancelled());
    EXPECT_TRUE(completed.empty());

    // The same would come again, at the same cost.
    loader->load(url);
    const int before = http->count();
    http->last().finish({.error = "The reply is larger than the request takes", .tooLarge = true});
    // Long enough for six retries.
    advance(60'000);
    EXPECT_EQ(http->count(), before);
    EXPECT_TRUE(completed.empty());
}

TEST_F(URLSaverTest, AStaleCopyIsServedAndThenRefreshed) {
    download(url, "old");
    advance(5);
    URLSaver::activateDateControll(Date::now());
    // The old copy is delivered at once, but wasLoadedBefor is false because a refresh is on its
    // way. A second completion follows when the reply has been saved.
    EXPECT_TRUE(saver()->load(url));
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_FALSE(completed[1].wasLoadedBefor);
    http->last().reply("new");
    ASSERT_TRUE(waitForCompleted(3));
    EXPECT_EQ(served().read(), "new");

    // The copy was refreshed at this very moment of the clock and is not older than the limit.
    // With a limit one millisecond later it is.
    URLSaver::deleteDatasOlderThan(Date::now());
    EXPECT_TRUE(served().exists());
    URLSaver::deleteDatasOlderThan(Date(clock().now() + 1));
    EXPECT_FALSE(served().exists());
    EXPECT_FALSE(URLSaver::deletFileIfExists(url));
}

TEST_F(URLSaverTest, AddressesWithOneFileNameKeepTheirOwnContent) {
    // All three reduce to the file name "hostab". The content is the address itself, so a mix-up
    // shows.
    const QStringList addresses{"http://host/a/b", "http://host/ab", "https://host/ab"};
    download(addresses[0], addresses[0].toUtf8());
    // The other two are written at the same time.
    for (const QString& address : addresses.mid(1)) {
        // With "c" added, both addresses want "hostabc". The second reply comes before the first
        // write is awaited, so the names must be kept apart before either file is finished.
        saver()->load(address + "c");
        http->last().reply(address.toUtf8() + "c");
    }
    ASSERT_TRUE(waitForCompleted(3));
    download(addresses[1], addresses[1].toUtf8());
    for (const QString& address :
         {addresses[0], addresses[1], QString(addresses[1] + "c"), QString(addresses[2] + "c")}) {
        EXPECT_TRUE(saver()->load(address));
        EXPECT_EQ(served().read(), address.toUtf8());
    }
}

TEST_F(URLSaverTest, NoAddressOrNameLeadsOutOfTheCacheFolder) {
    EXPECT_EQ(download("http://..", "x").parent(), cache);
    EXPECT_EQ(download("http://", "x").parent(), cache);
    EXPECT_EQ(download("http://a", "x", {.fileName = "../b"}).parent(), cache);
    EXPECT_EQ(download("http://b", "x", {.extention = "/../../c"}).parent(), cache);
    // Each of these characters takes three bytes in UTF-8. Even 100 of them would be 300 bytes,
    // more than the 255 that common file systems allow for a name, so a limit counted in
    // characters is not enough here.
    EXPECT_EQ(download("http://" + QString(300, u'語'), "x").parent(), cache);
    EXPECT_EQ(download("http://" + QString(300, u'a'), "x").name(), QString(100, u'a'));
}

TEST_F(URLSaverTest, AnUnfinishedOrFailedWriteIsNotServed) {
    FaultyFileWrites::install().failOnce(1, FaultyFileWrites::Fault::CutOff);
    saver()->load(url);
    http->last().reply("data");
    const Ref<URLSaver> meanwhile = saver();
    // The reply has arrived but its write is not complete, so a second saver must not be given the
    // file.
    EXPECT_FALSE(meanwhile->load(url));
    // Cancelled so that its request does not get in the way of the retry that http->last() should
    // return below.
    meanwhile->cansel();
    ASSERT_TRUE(waitUntil([&] { return log().contains("No space"); }));
    EXPECT_TRUE(completed.empty());

    // A failed write is retried after the same interval as a failed download.
    advance(URLSaver::reloadTime);
    http->last().reply("data");
    ASSERT_TRUE(waitForCompleted(1));
    EXPECT_EQ(served().read(), "data");
}

TEST_F(URLSaverTest, AVanishedCopyIsFetchedAgainEvenAfterItsDownloaderIsGone) {
    const File copy = download(url, "first");
    copy.deleteFile();
    // The saver is released at the end of this statement, while the request is still open. No
    // listener is left, so the test asks the cache itself whether the copy has arrived.
    make<URLSaver>(true)->load(url);
    http->last().reply("second");
    ASSERT_TRUE(waitUntil([&] { return !service<DownloadCache>().copyOf(url).isNull(); }));
    EXPECT_EQ(copy.read(), "second");
}

TEST_F(URLSaverTest, ServesFilesOfTheDevice) {
    options().appDir = scratchPath("app");
    File(scratchPath("app/Data/logo.png")).write("logo");
    const File outside(scratchPath("outside"));
    outside.write("x");
    File(scratchPath("empty")).write("");

    // A relative address is resolved in the application folder and copied into the cache, while
    // the file URL below is served from where it lies.
    EXPECT_TRUE(saver()->load("Data/logo.png"));
    EXPECT_EQ(served(), cache.resolvePath("Data/logo.png"));
    EXPECT_EQ(served().read(), "logo");
    EXPECT_TRUE(saver()->load(outside.url()));
    EXPECT_EQ(served(), outside);
    // The file exists, but the path leaves the application folder. Neither this nor the empty file
    // produces an event, so the count stays at two.
    EXPECT_FALSE(saver()->load("../outside"));
    EXPECT_FALSE(saver()->load(scratchPath("empty")));
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(URLSaverTest, ADocumentGoesToTheHomeFolderOnlyWithThePermission) {
    // Reads the old value before it is changed and puts it back however the test ends, since the
    // environment is shared by the whole process.
    const auto restore = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
    qputenv("HOME", scratchPath("home").toLocal8Bit());
    EXPECT_EQ(download("http://host/a", "a", {.extention = "PDF"}),
              File(scratchPath("home/offlines/hosta.PDF")));
    // From here on the storage permission has not been given, so the document falls back to the
    // cache folder.
    FakePermissions::install();
    EXPECT_EQ(download("http://host/b", "b", {.extention = ".pdf"}),
              cache.resolvePath("hostb.pdf"));
}

} // namespace
} // namespace tavelin
