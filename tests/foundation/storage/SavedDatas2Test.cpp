/*
 * Checks SavedDatas2, which keeps values by id in two encrypted SQLite files. Saves go into a
 * queue that is served from memory at once and written to the working copy updatedSaves2 later; at
 * start-up that file is brought over into the read copy saves3, from which the run loads what an
 * earlier run left. Tests therefore wait with waitForWrite, restart or send the application to the
 * background before they count on the disk. Faults, kills and a change of key are staged between
 * runs to see which rows come through.
 */
#include "foundation/storage/SavedDatas2.h"

#include "foundation/storage/DeviceIdentifier.h"
#include "foundation/storage/SavedDataQueue.h"
#include "foundation/storage/StorageNotice.h"
#include "runtime/host/Application.h"
#include "runtime/io/KeyValueStore.h"
#include "runtime/io/SqlConnection.h"
#include "support/FaultyFileWrites.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

class SavedDatas2Test : public RuntimeTest {
protected:
    static File file(const QString& name) {
        return File::applicationStorageDirectory().resolvePath("DB/" + name);
    }
    // Opens the file beside SavedDatas2, under the same key: the first 16 characters of the device
    // identifier.
    static SqlConnection openWorkingCopy() {
        return {file("updatedSaves2"), DeviceIdentifier::DeviceUniqueId().left(16).toUtf8()};
    }
    /// A date limit counts only once the write has left the queue.
    bool waitForWrite(const QString& id) {
        // A queued value is returned whatever the limit. Once written it carries a date of now or
        // before, so a limit of now + 1 turns it away and load gives nothing. The wait would also
        // end at once for an id that was never saved.
        const Date later(clock().now() + 1);
        return waitUntil([&] { return !SavedDatas2::load(id, later).isValid(); });
    }
};

TEST_F(SavedDatas2Test, ValuesAreSeenAtOnceAndComeBackInTheirFormAfterExit) {
    const QVariantList values{QString("\uFEFFپاسخ"), QString(""), QByteArray("\0\xFF", 2),
                              QByteArray("")};
    // The quote and the comment sign would break a statement into which the id was pasted instead
    // of bound.
    const auto id = [](qsizetype index) { return "'; --" + QString::number(index); };
    for (qsizetype i = 0; i < values.size(); ++i) {
        SavedDatas2::save(id(i), "replaced");
        SavedDatas2::save(id(i), values[i]);
        EXPECT_EQ(SavedDatas2::load(id(i)), values[i]);
    }
    restart();
    for (qsizetype i = 0; i < values.size(); ++i) {
        EXPECT_EQ(SavedDatas2::load(id(i)), values[i]);
        EXPECT_EQ(SavedDatas2::load(id(i)).typeId(), values[i].typeId());
    }
    EXPECT_FALSE(SavedDatas2::load("never saved").isValid());
    EXPECT_EQ(openWorkingCopy().execute({"select ID from SAVED_DATA"}).size(), 4u);

    // A text of this run is kept in UTF-8 only where UTF-8 brings it back.
    for (const QString& text : {QString("{\"model\":") + QChar(0xDC00) + "}", QString("{}")}) {
        // U+DC00 is half of a surrogate pair and has no UTF-8 form, so converting the first text
        // would lose it.
        SavedDatas2::save("this run", text);
        EXPECT_EQ(SavedDatas2::load("this run"), text);
        EXPECT_EQ(SavedDatas2::load("this run").typeId(), QMetaType::QString);
    }
    EXPECT_FALSE(log().contains(id(0)));
}

TEST_F(SavedDatas2Test, DateLimits) {
    const qint64 saved = clock().now();
    SavedDatas2::save("id", "value");
    EXPECT_EQ(SavedDatas2::loadIfNewer("id", Date(saved + 1)), "value");
    ASSERT_TRUE(waitForWrite("id"));
    EXPECT_EQ(SavedDatas2::loadIfNewer("id", Date(saved - 1)), "value");
    // Within the run that saved it, the date must be later than the limit; after a restart, below,
    // a date equal to the limit is enough.
    EXPECT_FALSE(SavedDatas2::loadIfNewer("id", Date(saved)).isValid());

    restart(Ending::Crash);
    EXPECT_EQ(SavedDatas2::loadIfNewer("id", Date(saved)), "value");
    EXPECT_FALSE(SavedDatas2::loadIfNewer("id", Date(saved + 1)).isValid());
}

TEST_F(SavedDatas2Test, AValueSavedDuringItsOwnWriteIsWrittenToo) {
    SavedDatas2::save("id", "first");
    ASSERT_TRUE(waitForWrite("id"));
    SavedDatas2::save("id", "second");
    // The end of the write of "second" must not remove "third" from the queue.
    SavedDatas2::save("id", "third");
    ASSERT_TRUE(waitForWrite("id"));
    restart(Ending::Crash);
    EXPECT_EQ(SavedDatas2::load("id"), "third");
}

// A tablet ends an application in the background without a word, and the event thread may not get
// another turn before then.
TEST_F(SavedDatas2Test, GoingToTheBackgroundWritesWhatIsQueuedAtOnce) {
    service<Application>().setActive(true);
    for (const char* id : {"list", "form"})
        SavedDatas2::save(id, QString(id) + " reply");
    // The crash comes with no wait for the queue, so the values last only if setActive(false)
    // writes them before it returns.
    service<Application>().setActive(false);
    SavedDatas2::save("list", "newer list reply");
    service<Application>().setActive(true);
    service<Application>().setActive(false);
    restart(Ending::Crash);
    EXPECT_EQ(SavedDatas2::load("list"), "newer list reply");
    EXPECT_EQ(SavedDatas2::load("form"), "form reply");
    EXPECT_EQ(openWorkingCopy().execute({"select ID from SAVED_DATA"}).size(), 2u);
}

TEST_F(SavedDatas2Test, FilesAreUnreadableWithoutTheKeyAndSetAsideUnderAnother) {
    SavedDatas2::save("id", "a plain reply");
    restart();
    SavedDatas2::setUp();
    for (const char* name : {"saves3", "updatedSaves2"}) {
        const QByteArray content = file(name).read();
        EXPECT_FALSE(content.contains("plain reply") || content.contains("SAVED_DATA"));
        // 0x77 covers the group and other bits of QFile's permissions, so only the owner has
        // access.
        EXPECT_EQ(QFile::permissions(file(name).path()).toInt() & 0x77, 0);
    }
    const QByteArray before = file("updatedSaves2").read();

    KeyValueStore::named("DevicePrefrence").clear();
    restart();
    EXPECT_FALSE(SavedDatas2::load("id").isValid());
    // With another identifier the key no longer fits. The old file is kept byte for byte under a
    // new name that ends in the time, and a new one takes its place.
    EXPECT_EQ(file("lostDB" + QString::number(clock().now())).read(), before);
    SavedDatas2::save("id", "new");
    restart();
    EXPECT_EQ(SavedDatas2::load("id"), "new");
}

TEST_F(SavedDatas2Test, AKillInTheMiddleOfAWriteLeavesTheEarlierRows) {
    SavedDatas2::save("id", "earlier");
    restart();
    const File working = file("updatedSaves2");
    const File journal = SqlConnection::journalOf(working);
    const QByteArray before = working.read();
    QByteArray halfWritten;
    QByteArray undo;
    {
        SqlConnection connection = openWorkingCopy();
        // A small cache makes the unfinished transaction reach the file.
        for (const char* statement :
             {"pragma cache_size = 2", "begin", "delete from SAVED_DATA",
              "insert into SAVED_DATA values ('id', randomblob(99999), 1)",
              "create table Other (A)", "insert into Other values (randomblob(99999))"})
            connection.execute({statement});
        // Both files are read while the transaction is open, because closing the connection would
        // roll it back. Written back below, they look like the work of a process killed in
        // mid-write, and SQLite undoes the change from the journal when the file is next opened.
        halfWritten = working.read();
        undo = journal.read();
    }
    // If nothing had reached the file there would be nothing to undo, and the test would prove
    // nothing.
    ASSERT_FALSE(halfWritten.startsWith(before));
    working.write(halfWritten);
    journal.write(undo);
    EXPECT_EQ(SavedDatas2::load("id"), "earlier");
}

TEST_F(SavedDatas2Test, AStartUpCopyThatIsCutOffLosesNothing) {
    SavedDatas2::save("first", "1");
    restart();
    SavedDatas2::save("second", "2");
    restart();
    FaultyFileWrites::install().failFrom(1, FaultyFileWrites::Fault::CutOff);
    EXPECT_EQ(SavedDatas2::load("first"), "1");
    restart(Ending::Crash);
    EXPECT_EQ(SavedDatas2::load("second"), "2");
}

// On a full disk: the working copy is whole, and newer than the read copy.
TEST_F(SavedDatas2Test, AReadCopyThatCannotBeBroughtUpToDateLeavesTheRunReadingTheWorkingCopy) {
    SavedDatas2::save("first", "1");
    restart();
    SavedDatas2::save("second", "2");
    restart();
    for (const char* refused : {"saves3", ""}) {
        SCOPED_TRACE(refused);
        FaultyFileWrites& disk = FaultyFileWrites::install();
        if (*refused)
            disk.failFilesNamed(refused);
        else
            disk.failFrom(1);
        EXPECT_EQ(SavedDatas2::load("first"), "1");
        EXPECT_EQ(SavedDatas2::load("second"), "2");
        EXPECT_TRUE(StorageNotice::isFull());
        // A run that reads the working copy does not write to it: this value is served from memory
        // only, and the next run finds "2" again.
        SavedDatas2::save("second", "of this run");
        EXPECT_EQ(SavedDatas2::load("second"), "of this run");
        restart();
    }
    EXPECT_EQ(SavedDatas2::load("second"), "2");
    EXPECT_FALSE(StorageNotice::isFull());
}

TEST_F(SavedDatas2Test, WithoutAnyFileValuesAreServedFromMemory) {
    // A plain file with the name of the folder keeps the folder from being made.
    File::applicationStorageDirectory().resolvePath("DB").write("in the folder's way");
    SavedDatas2::save("id", "value");
    ASSERT_TRUE(waitUntil([&] { return log().contains("not kept in this run"); }));
    EXPECT_EQ(SavedDatas2::load("id"), "value");
    EXPECT_FALSE(SavedDatas2::load("other").isValid());
}

TEST_F(SavedDatas2Test, ALargeValueIsReadFromTheDiskOnceWrittenAndTheOldestGiveWayToTheBound) {
    service<SavedDataLimits>().mostBytes = 1 << 20;
    const QByteArray large(300 * 1024, 'x');
    for (int i = 0; i < 6; ++i) {
        SavedDatas2::save(QString::number(i),
                          QByteArray(large).replace(0, 1, QByteArray::number(i)));
        ASSERT_TRUE(waitForWrite(QString::number(i)));
    }
    SavedDatas2::save("small", QString("{}"));
    ASSERT_TRUE(waitForWrite("small"));
    // What is no longer held in memory is what the working copy holds.
    openWorkingCopy().execute({"update SAVED_DATA set VALUE = 'on the disk' where ID == '5'"});
    EXPECT_EQ(SavedDatas2::load("5"), "on the disk");
    EXPECT_EQ(SavedDatas2::load("small"), "{}");

    const auto kept = [] {
        QStringList ids;
        for (const QString& id : {"0", "1", "2", "3", "4", "5", "small"}) {
            if (SavedDatas2::load(id).isValid())
                ids.append(id);
        }
        return ids.join(u' ');
    };
    // Three values of 307200 bytes fit into the bound of 1048576; a fourth would make 1228800. So
    // writing 3, 4 and 5 pushes out 0, 1 and 2.
    EXPECT_EQ(kept(), "3 4 5 small") << "the oldest went first";
    EXPECT_LE(file("updatedSaves2").size(), (1 << 20) + 400 * 1024);
    restart();
    EXPECT_EQ(kept(), "3 4 5 small");
    EXPECT_LE(file("saves3").size(), (1 << 20) + 400 * 1024);

    // Written all at once, as when the application goes to the background, they take no more.
    service<SavedDataLimits>().mostBytes = 1 << 20;
    service<Application>().setActive(true);
    for (int i = 0; i < 6; ++i)
        SavedDatas2::save("later " + QString::number(i), large);
    service<Application>().setActive(false);
    restart(Ending::Crash);
    EXPECT_TRUE(SavedDatas2::load("later 5").isValid());
    EXPECT_FALSE(SavedDatas2::load("later 2").isValid());
    EXPECT_LE(file("updatedSaves2").size(), (1 << 20) + 400 * 1024);
}

TEST_F(SavedDatas2Test, ATitleNamesATableOfItsOwnAndCannotCarrySql) {
    SavedDatas2::save("id", "base");
    restart();
    // A table name cannot be bound like a value, so it becomes part of the statement and a title
    // has to be checked before that.
    EXPECT_THROW(SavedDatas2::setTableName(" where 1; --"), TextMessage);
    SavedDatas2::setTableName("_2");
    EXPECT_FALSE(SavedDatas2::load("id").isValid());
    SavedDatas2::save("id", "second");
    restart();
    SavedDatas2::setTableName("_2");
    EXPECT_EQ(SavedDatas2::load("id"), "second");
}

} // namespace
} // namespace tavelin
