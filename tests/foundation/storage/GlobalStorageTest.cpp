/*
 * Checks how GlobalStorage keeps values through crashes, failed writes and later runs, mostly by
 * saving, calling restart() and loading again, so that the second load has to come from the disk.
 * Texts of up to 200 characters lie ciphered in one KeyValueStore, longer ones plain in a second,
 * both under ciphered ids. Replacing a short text by a long one thus touches two stores, and much
 * of the code looks at which value counts when only one of them was written.
 */
#include "foundation/storage/GlobalStorage.h"

#include "foundation/storage/DeviceIdentifier.h"
#include "foundation/storage/Encrypt.h"
#include "runtime/host/Application.h"
#include "runtime/io/KeyValueStore.h"
#include "support/FaultyFileWrites.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

struct Position final : Record {
    double latitude = 0;
    std::optional<Date> at;

    Fields fields() const override {
        static constexpr JsonField table[] = {field<&Position::latitude>("latitude"),
                                              field<&Position::at>("at")};
        return table;
    }
};

class GlobalStorageTest : public RuntimeTest {
protected:
    // Uses the device identifier as the key, as GlobalStorage does for both ids and short texts,
    // so an expected entry can be computed here.
    static QString ciphered(const QString& text) {
        return Encrypt::encrypt(text, DeviceIdentifier::DeviceUniqueId());
    }
    static QVariant entry(const char* store, const QString& id) {
        return KeyValueStore(store).value(ciphered(id));
    }

    // One character over the limit for short texts. The limit counts characters, not bytes: 200 of
    // these letters take 400 bytes in UTF-8 and still count as short.
    const QString longText = QString(201, u'ف');
};

TEST_F(GlobalStorageTest, TheCipherAddsTheKeyAndWraps) {
    EXPECT_EQ(Encrypt::encrypt("aaaaaa", "\1\2\3"), "bcdbcd");
    // The flag changes the order in which the key is used: 1, 3, 2, 1, 2, 3 instead of 1, 2, 3, 1,
    // 2, 3.
    EXPECT_EQ(Encrypt::encrypt("aaaaaa", "\1\2\3", true), "bdcbcd");
    // 0xFFFF + 2 is 0x10001, of which 16 bits keep 1, and decrypting goes back below zero to
    // 0xFFFF.
    EXPECT_EQ(Encrypt::encrypt(QChar(0xFFFF), "\2"), "\1");
    EXPECT_EQ(Encrypt::decrypt("\1", "\2"), QChar(0xFFFF));
    EXPECT_FALSE(Encrypt::decrypt({}, "k").isNull());
}

TEST_F(GlobalStorageTest, TheIdentifierLastsAsLongAsItsStore) {
    const QString first = DeviceIdentifier::DeviceUniqueId();
    EXPECT_THAT(first.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    restart(Ending::Crash);
    EXPECT_EQ(DeviceIdentifier::DeviceUniqueId(), first);
    // The identifier lives in this store. Clearing it gives the device a new one, and with it a
    // new key for everything ciphered.
    KeyValueStore::named("DevicePrefrence").clear();
    restart();
    EXPECT_NE(DeviceIdentifier::DeviceUniqueId(), first);

    const QString refusal = DeviceIdentifier::DeviceEncryptedKey("");
    DeviceIdentifier::settings().accessCode = "123456789012";
    EXPECT_EQ(DeviceIdentifier::DeviceEncryptedKey("1"), refusal);
    EXPECT_NE(DeviceIdentifier::DeviceEncryptedKey("123456789012"), refusal);
}

TEST_F(GlobalStorageTest, ShortTextsLieCipheredAndLongOnesPlainInTheOtherStore) {
    GlobalStorage::save("id", longText.chopped(1));
    EXPECT_EQ(entry("MyGlobalStorage2", "id"), ciphered(longText.chopped(1)));
    GlobalStorage::save("id", longText);
    EXPECT_FALSE(entry("MyGlobalStorage2", "id").isValid());
    EXPECT_EQ(entry("MyGlobalStoragebigData", "id"), longText);

    // Until the long text is on the disk, the short one that it replaces is still in the first.
    GlobalStorage::save("id", "short", false);
    GlobalStorage::save("id", longText + "!", false);
    EXPECT_EQ(GlobalStorage::load("id"), longText + "!");

    GlobalStorage::save("id", longText, false);
    // The last save has to win, even though the long text before it belongs to the store that
    // otherwise takes precedence.
    GlobalStorage::save("id", "short again");
    restart(Ending::Crash);
    EXPECT_EQ(GlobalStorage::load("id"), "short again");
}

TEST_F(GlobalStorageTest, ATextGivenInUtf8ComesBackTheSame) {
    // Short and ciphered; long, in the map and as a long text decoded and not; short again.
    for (const QString& text : {QString("مرز😀"), longText, longText.repeated(30),
                                longText.repeated(40), QString("مرز")}) {
        EXPECT_TRUE(GlobalStorage::saveText("id", text.toUtf8()));
        EXPECT_EQ(GlobalStorage::load("id"), text);
        restart(Ending::Crash);
        EXPECT_EQ(GlobalStorage::load("id"), text) << text.size();
    }
    EXPECT_EQ(entry("MyGlobalStorage2", "id"), ciphered("مرز"));
}

TEST_F(GlobalStorageTest, ASaveSurvivesACrash) {
    const QVariantList values{0, false, "", "مرز😀", longText, QStringList{"a"}, QVariant()};
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_TRUE(GlobalStorage::save(QString::number(i), values[i]));
    GlobalStorage::save("null text", QString());
    restart(Ending::Crash);
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(GlobalStorage::load(QString::number(i)), values[i]) << i;
    EXPECT_FALSE(GlobalStorage::load("null text").isValid());
}

TEST_F(GlobalStorageTest, WhicheverWriteFailsTheOldValueOrTheNewRemains) {
    // The long text's file and its copy, then the first store's file and its copy. Once the long
    // text is on the disk it is read, though the short entry that it replaced is still there.
    const struct {
        int failing;
        bool isSaved;
        bool isNewRead;
    } cases[] = {{1, false, false}, {2, true, true}, {3, false, true}, {4, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.failing);
        const QString id = "forms" + QString::number(each.failing);
        GlobalStorage::save(id, "[]");
        // The count starts here, after "[]" has been saved, so write 1 is the long text's file. In
        // case 3 that file and its copy are whole and the first store's file is cut off: save
        // returns false, yet the long text is read after the crash.
        FaultyFileWrites::install().failOnce(each.failing, FaultyFileWrites::Fault::CutOff);
        EXPECT_EQ(GlobalStorage::save(id, longText), each.isSaved);
        EXPECT_EQ(GlobalStorage::writeError().isEmpty(), each.isSaved);
        EXPECT_EQ(GlobalStorage::load(id), longText);
        restart(Ending::Crash);
        EXPECT_EQ(GlobalStorage::load(id), each.isNewRead ? longText : "[]");
        // The short entry that is left goes with the next write, and the long text stays.
        GlobalStorage::save("other", 1);
        restart(Ending::Crash);
        EXPECT_EQ(GlobalStorage::load(id), each.isNewRead ? longText : "[]");
        EXPECT_EQ(entry("MyGlobalStorage2", id).isValid(), !each.isNewRead);
    }
}

TEST_F(GlobalStorageTest, AShortValueSavedAgainAfterALongTextIsReadAgain) {
    // The first text equals the short entry saved before the long one, so a save that compared it
    // with that outdated entry would skip it and leave the long text in force.
    for (const QString& again : {QString("[]"), QString("[1]")}) {
        GlobalStorage::save("forms", "[]");
        GlobalStorage::save("forms", longText);
        GlobalStorage::save("forms", again);
        restart(Ending::Crash);
        EXPECT_EQ(GlobalStorage::load("forms"), again);
    }
}

TEST_F(GlobalStorageTest, AFailedSaveIsTriedAgain) {
    const std::function<void()> occasions[] = {[] { GlobalStorage::save("other", 1, false); },
                                               [] { service<Application>().setActive(false); },
                                               [] { service<Application>().announceExit(); }};
    QString text = longText;
    for (const auto& occasion : occasions) {
        // Coming to the front first makes the setActive(false) among the occasions a real change.
        service<Application>().setActive(true);
        // In the first round this fails the identifier's own write as well.
        auto& writes = FaultyFileWrites::install();
        writes.failFrom();
        GlobalStorage::save("forms", "[]");
        // Each round adds a letter, so a text written in an earlier round cannot pass for this
        // one.
        EXPECT_FALSE(GlobalStorage::save("forms", text += u'x'));
        writes.heal();
        occasion();
        EXPECT_TRUE(GlobalStorage::writeError().isEmpty());
        restart(Ending::Crash);
        EXPECT_EQ(GlobalStorage::load("forms"), text);
    }
}

TEST_F(GlobalStorageTest, RecordsComeBackInALaterRun) {
    RecordList<Position> track{make<Position>()};
    track[0]->latitude = 35.7;
    track[0]->at = Date(1'600'000'000'000);
    GlobalStorage::saveObject("track", track);
    GlobalStorage::save("text", JSONParser::stringify(track));
    EXPECT_EQ(GlobalStorage::loadObject("never saved", track), nullptr);
    EXPECT_EQ(track.size(), 1u);

    restart(Ending::Crash);
    for (const char* id : {"track", "text"}) {
        RecordList<Position> loaded;
        ASSERT_EQ(GlobalStorage::loadObject(id, loaded), &loaded);
        EXPECT_EQ(JSONParser::stringify(loaded), JSONParser::stringify(track));
    }
}

TEST_F(GlobalStorageTest, NumberListsAndRemoval) {
    GlobalStorage::save("a", R"([1.9, -1, "7"])");
    GlobalStorage::save("b", 2);
    // Numbers are converted as by uint() in ActionScript: 1.9 loses its fraction, -1 wraps to
    // 0xFFFFFFFF and the text "7" is read as 7.
    EXPECT_EQ(GlobalStorage::loadObject2("a"), (std::vector<quint32>{1, 0xFFFFFFFF, 7}));
    GlobalStorage::Delete("a");
    GlobalStorage::Clear("b");
    // Clear does not touch what this run can still load: b is 2 here and is gone only after the
    // restart.
    EXPECT_EQ(GlobalStorage::load("b"), 2);
    restart();
    EXPECT_FALSE(GlobalStorage::loadObject2("a"));
    EXPECT_FALSE(GlobalStorage::load("b").isValid());
}

} // namespace
} // namespace tavelin
