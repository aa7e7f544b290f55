/*
 * Checks that a KeyValueStore keeps its values through crashes, failed writes and damaged files.
 * save() changes one value and flushes; the result is compared with the store in memory, with a
 * second store opened on the same file by onDisk(), or with what is found after restart(). Damage
 * comes from FaultyFileWrites, which makes a chosen write fail, or from bytes written straight
 * over the store's file or its copy. A flush of a change makes two writes, the file first and then
 * the copy, and the numbers given to failOnce() rest on that order.
 */
#include "runtime/io/KeyValueStore.h"

#include "runtime/host/Application.h"
#include "runtime/io/StoreFormat.h"
#include "support/FaultyFileWrites.h"
#include "support/RuntimeTest.h"

#include <QDataStream>
#include <QtEndian>

#include <zlib.h>

namespace tavelin {
namespace {

using Fault = FaultyFileWrites::Fault;

class KeyValueStoreTest : public RuntimeTest {
protected:
    // Looked up at each call, so that no test carries a reference across a restart().
    static KeyValueStore& store() { return KeyValueStore::named("notes"); }
    // False means that the write failed; the new value stays in memory all the same.
    static bool save(const QVariant& value) {
        store().setValue("key", value);
        return store().flush();
    }
    /// What another run would find, without ending this one.
    static QVariant onDisk() { return KeyValueStore("notes").value("key"); }
    static std::vector<File> files() { return store().file().parent()->getDirectoryListing(); }
    static File copy() { return File(store().file().path() + ".copy"); }
    // The prefix fits a damaged copy too, so files set aside from either place are counted.
    static bool isSetAside(const File& file) {
        return file.name().startsWith("notes.store") && file.name().contains(".damaged-");
    }
};

TEST_F(KeyValueStoreTest, KeepsEveryUnitAndEveryKindOfValue) {
    // All 65,536 units in order, with the zero unit and surrogates that form no valid pair, which
    // a plain conversion to UTF-8 would not give back.
    QString everyUnit;
    for (int unit = 0; unit <= 0xFFFF; ++unit)
        everyUnit += QChar(unit);
    const QString persian = QString("پرسش‌نامه 😀").repeated(1000) + QChar(0);
    // The long texts are spoilt at one place each: a byte order mark in front, a high surrogate at
    // the end or before an "x", a low surrogate in front.
    const QVariantList values{everyUnit,
                              persian,
                              QString(QChar(0xFEFF) + persian),
                              QString(persian + QChar(0xD83D)),
                              QString(persian + QChar(0xD83D) + "x"),
                              QString(QChar(0xDC00) + persian),
                              QString(""),
                              0.5,
                              false,
                              QVariant::fromValue(nullptr),
                              QVariantList{QVariantMap{{"at", QDateTime::fromMSecsSinceEpoch(-5)}},
                                           QByteArray("\0a", 2)}};
    // The keys are unpaired surrogates themselves, so keys have to survive as exactly as values
    // do.
    const auto key = [](qsizetype index) { return QString(QChar(0xD800 + int(index))); };
    for (qsizetype i = 0; i < values.size(); ++i)
        store().setValue(key(i), values[i]);
    ASSERT_TRUE(store().flush());
    // Checked before the restart as well, so that a failure shows whether memory or the file
    // changed the value.
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_TRUE(store().value(key(i)) == values[i]) << i << " in memory";

    restart(Ending::Crash);
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_TRUE(store().value(key(i)) == values[i]) << i;
    // A type that cannot be stored is refused when it is set, even deep inside a list, and not
    // later at the flush.
    EXPECT_THROW(store().setValue("a", QVariantList{QVariant::fromValue(std::vector{1})}),
                 TextMessage);
}

TEST_F(KeyValueStoreTest, AFailedWriteLeavesTheOldContentAndTheValueInMemory) {
    auto& writes = FaultyFileWrites::install();
    ASSERT_TRUE(save("old"));
    for (const Fault fault : {Fault::Refused, Fault::CutOff, Fault::NotRenamed}) {
        // Fails the first write, that of the file. From the second round on, "new" is already in
        // memory, yet the store must try again because the disk still holds "old".
        writes.failOnce(1, fault);
        EXPECT_FALSE(save("new"));
        EXPECT_TRUE(store().writeError().reason.contains("notes.store"));
        EXPECT_EQ(store().value("key"), "new");
        EXPECT_EQ(onDisk(), "old");
        EXPECT_EQ(files().size(), 2u) << "the file and its copy, and no draft";
    }
}

TEST_F(KeyValueStoreTest, ALongTextThatItHoldsAlreadyIsNotWrittenAgain) {
    auto& writes = FaultyFileWrites::install();
    // Builds a new string at each call, so the store has to recognise it by its content. setText()
    // brings the same text as UTF-8 and must not cause a write either.
    const auto answers = [] { return QString("پاسخ ").repeated(2000); };
    ASSERT_TRUE(save(answers()));
    const int written = writes.writeCount();
    EXPECT_TRUE(save(answers()));
    store().setText("key", answers().toUtf8());
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(writes.writeCount(), written);

    EXPECT_TRUE(save(answers() + "!"));
    EXPECT_EQ(writes.writeCount(), written + 2) << "the file and its copy";
    EXPECT_EQ(store().value("key"), answers() + "!");
    EXPECT_EQ(onDisk(), answers() + "!");
}

TEST_F(KeyValueStoreTest, AFailedWriteIsTriedAgainAtDeactivationAndAtExit) {
    auto& writes = FaultyFileWrites::install();
    // Made active first, so that the later call is a real change to inactive, which is when the
    // store tries again.
    service<Application>().setActive(true);
    writes.failOnce();
    ASSERT_FALSE(save(1));
    service<Application>().setActive(false);
    EXPECT_EQ(onDisk(), 1);
    EXPECT_TRUE(store().writeError().isEmpty());

    writes.failOnce();
    ASSERT_FALSE(save(2));
    // An orderly end, unlike Ending::Crash, so the value that failed to be written gets its last
    // chance.
    restart();
    EXPECT_EQ(store().value("key"), 2);
}

TEST_F(KeyValueStoreTest, ACopyThatCouldNotBeRewrittenNeverStandsForNewerValues) {
    ASSERT_TRUE(save("old"));
    for (const Fault fault : {Fault::Refused, Fault::CutOff, Fault::NotRenamed}) {
        SCOPED_TRACE(int(fault));
        // The second write is the copy's. The save still succeeds, but the copy with "old" must be
        // gone: it would otherwise pass for the current content.
        FaultyFileWrites::install().failOnce(2, fault);
        ASSERT_TRUE(save("new")) << "the file itself is written";
        EXPECT_FALSE(copy().exists());
        // Without its last byte the file is damaged too. With no copy left the store must report a
        // loss rather than bring back "old".
        store().file().write(store().file().read().chopped(1));
        restart(Ending::Crash);
        EXPECT_TRUE(store().wasLost()) << "a loss that the member is told of";
        EXPECT_FALSE(store().value("key").isValid());
        ASSERT_TRUE(save("old"));
        ASSERT_TRUE(copy().exists());
    }
}

TEST_F(KeyValueStoreTest, EveryDamagedFileIsSetAsideWholeAndItsCopyTakesItsPlace) {
    ASSERT_TRUE(save("a form"));
    const QByteArray good = store().file().read();
    QByteArrayList damaged;
    // At every fifth byte there are two kinds of damage: the file cut off there, and the whole
    // file with the lowest bit of that byte flipped. The first pair is an empty file and one with
    // its first byte changed.
    for (qsizetype at = 0; at < good.size(); at += 5) {
        damaged.append(good.first(at));
        damaged.append(good);
        damaged.back()[at] ^= 1;
    }
    for (const QByteArray& content : damaged) {
        store().file().write(content);
        restart(Ending::Crash);
        EXPECT_EQ(store().value("key"), "a form");
        EXPECT_FALSE(store().wasLost());
        // The same values must give the same bytes, or the comparison with `good` would fail.
        ASSERT_TRUE(store().flush());
        EXPECT_EQ(store().file().read(), good) << "written anew from the copy";
    }

    QByteArrayList kept;
    for (const File& file : files()) {
        if (file != store().file() && file != copy())
            kept.append(file.read());
    }
    // Compares order as well as content, so each damaged file must be kept once, unaltered, and
    // listed in the order in which it was set aside.
    EXPECT_EQ(kept, damaged);
}

TEST_F(KeyValueStoreTest, OnlyADamagedFileWithoutAGoodCopyLosesTheStore) {
    // Another store's whole file, as a misdirected write or a restore of the wrong file leaves it.
    KeyValueStore& other = KeyValueStore::named("language");
    other.setValue("key", "fa");
    ASSERT_TRUE(other.flush());
    const QByteArray foreign = other.file().read();

    enum Kind { Good, Missing, Damaged, Foreign };
    const struct {
        Kind file;
        Kind copy;
        bool isLost;
    } cases[] = {
        {Good, Missing, false}, // as an earlier version left it
        {Good, Damaged, false},   {Good, Foreign, false},   {Damaged, Missing, true},
        {Damaged, Damaged, true}, {Damaged, Good, false},   {Damaged, Foreign, true},
        {Foreign, Good, false},   {Foreign, Missing, true}, {Foreign, Foreign, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.file << each.copy);
        // Clearing first makes the next save a change, so both the file and its copy are whole
        // before they are spoilt. Files set aside in earlier rounds go too, since they would add
        // to the count below.
        store().clear();
        ASSERT_TRUE(save("a form"));
        for (const File& file : files()) {
            if (isSetAside(file))
                file.deleteFile();
        }
        const QByteArray good = store().file().read();
        QByteArray flipped = good;
        flipped[good.size() / 2] ^= 0x10;
        // Spoils the file and the copy independently; Good leaves the one in question as it was
        // saved.
        for (const auto& [kind, file] :
             {std::pair(each.file, store().file()), std::pair(each.copy, copy())}) {
            if (kind == Missing)
                file.deleteFile();
            if (kind != Good && kind != Missing)
                file.write(kind == Damaged ? flipped : foreign);
        }

        restart(Ending::Crash);
        EXPECT_EQ(store().wasLost(), each.isLost);
        EXPECT_EQ(store().value("key"), each.isLost ? QVariant() : QVariant("a form"));
        if (!each.isLost)
            EXPECT_EQ(copy().read(), good) << "the copy is made whole at once";
        QByteArrayList kept;
        for (const File& file : files()) {
            if (isSetAside(file))
                kept.append(file.read());
        }
        // Foreign in both places must leave two such files, Damaged with Foreign one.
        EXPECT_EQ(kept.count(foreign), (each.file == Foreign) + (each.copy == Foreign))
            << "another store's file is set aside, never written over";
    }
}

TEST_F(KeyValueStoreTest, AFileOfTheEarlierVersionOpensAndIsWrittenAnewNamingItsStore) {
    // As the earlier version wrote it: no store named, and a long text after the index.
    const QString answers = QString("پاسخ ").repeated(1000);
    QByteArray earlier = "TVSTORE1";
    // Append makes the stream write after the eight bytes already there; the fixed version keeps
    // Qt's encoding the same in later releases.
    QDataStream stream(&earlier, QIODevice::Append);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << QVariantMap{{"key", "a form"}, {"count", 3}}
           << QList<std::pair<QString, qint64>>{{"answers", answers.toUtf8().size()}};
    earlier += answers.toUtf8();
    // Taken over everything before it, so it must be computed before the four bytes that hold it
    // are added. They are then filled in with the highest byte first.
    const quint32 checksum =
        crc32_z(0, reinterpret_cast<const Bytef*>(earlier.data()), earlier.size());
    earlier += QByteArray(4, '\0');
    qToBigEndian(checksum, earlier.end() - 4);
    store().file().write(earlier);

    restart(Ending::Crash);
    EXPECT_FALSE(store().wasLost());
    EXPECT_EQ(store().keys(), QStringList({"answers", "count", "key"}));
    EXPECT_EQ(store().value("key"), "a form");
    EXPECT_EQ(store().value("count"), 3);
    EXPECT_EQ(store().value("answers"), answers);
    // Opening alone copies the file byte for byte. It is the flush that writes it in the new form,
    // though no value has changed.
    EXPECT_EQ(copy().read(), earlier);

    ASSERT_TRUE(store().flush());
    EXPECT_EQ(StoreFormat::decode(store().file().read()).storeName, "notes");
    EXPECT_EQ(copy().read(), store().file().read());
    restart(Ending::Crash);
    EXPECT_EQ(store().value("answers"), answers);
}

TEST_F(KeyValueStoreTest, AnImpossibleCountIsRefusedEvenWithAFittingChecksum) {
    // No values, and 0x7FFFFFFF long texts.
    const QByteArray content = "TVSTORE1" + QByteArray::fromHex("000000007fffffffdef78e1e");
    EXPECT_THAT([&] { StoreFormat::decode(content); },
                testing::ThrowsMessage<RuntimeError>(testing::HasSubstr("cannot be read")));
}

TEST_F(KeyValueStoreTest, ItsFileIsTheOwnersAloneAndInsideTheStorageFolder) {
    // Taken as a path, this name would lead out of the storage folder.
    KeyValueStore& odd = KeyValueStore::named("../../odd");
    odd.setValue("a", 1);
    ASSERT_TRUE(odd.flush());
    EXPECT_TRUE(File::applicationStorageDirectory().contains(odd.file()));
    // In Qt's permission flags 0x77 covers the group and all others, so neither may read, write or
    // enter, for the file and its folder alike.
    for (const File& file : {odd.file(), *odd.file().parent()})
        EXPECT_EQ(QFile::permissions(file.path()).toInt() & 0x77, 0);
}

} // namespace
} // namespace tavelin
