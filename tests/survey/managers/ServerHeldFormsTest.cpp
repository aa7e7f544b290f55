/*
 * Checks the record of forms that the server already holds. A remembered status lasts only for the
 * run, while a mark is a file in the "stores" directory and is still found after a crash. Further
 * tests cover which fill ids and file names count, and a write that fails.
 */
#include "survey/managers/ServerHeldForms.h"

#include "runtime/io/File.h"
#include "support/FaultyFileWrites.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

class ServerHeldFormsTest : public RuntimeTest {
protected:
    static File stores() { return File::applicationStorageDirectory().resolvePath("stores"); }
};

TEST_F(ServerHeldFormsTest, AMarkOutlastsACrashUntilItIsTakenOff) {
    ServerHeldForms::remember("form_1", 2);
    EXPECT_EQ(ServerHeldForms::statusOf("form_1"), 2);
    EXPECT_TRUE(ServerHeldForms::mark("form_2", 1));
    restart(Ending::Crash);
    EXPECT_EQ(ServerHeldForms::statusOf("form_1"), std::nullopt) << "the run's word goes with it";
    EXPECT_EQ(ServerHeldForms::statusOf("form_2"), 1);
    EXPECT_TRUE(ServerHeldForms::isMarked("form_2"));
    ServerHeldForms::unmark("form_2");
    // The file name carries the whole mark: "sent-", the fill id, "-" and the status, so form_2
    // with status 1 is sent-form_2-1.
    EXPECT_FALSE(stores().resolvePath("sent-form_2-1").exists());
    restart(Ending::Crash);
    EXPECT_EQ(ServerHeldForms::statusOf("form_2"), std::nullopt);
}

TEST_F(ServerHeldFormsTest, OnlyAPlainFillIdNamesAMark) {
    for (const QString& fillId :
         QStringList{"../form_1", "form/1", "", "form-1", QString(101, u'a')})
        EXPECT_FALSE(ServerHeldForms::mark(fillId, 1)) << fillId.toStdString();
    // Files of other names, or of a form that this device would not make, say nothing.
    stores().createDirectory();
    // In turn: a status that is no number, an empty id, an id with a dot, and another prefix.
    for (const QString name : {"sent-form_3-x", "sent--1", "sent-a.b-1", "other-form_4-1"})
        stores().resolvePath(name).write({});
    restart(Ending::Crash);
    for (const QString fillId : {"form_3", "", "a.b", "form_4"})
        EXPECT_EQ(ServerHeldForms::statusOf(fillId), std::nullopt) << fillId.toStdString();
}

TEST_F(ServerHeldFormsTest, AMarkThatCannotBeMadeIsTriedAgain) {
    // Only the first write fails, so the second attempt shows that the failure left nothing that
    // blocks it.
    FaultyFileWrites::install().failOnce();
    EXPECT_FALSE(ServerHeldForms::mark("form_5", 1));
    EXPECT_FALSE(ServerHeldForms::isMarked("form_5"));
    EXPECT_TRUE(ServerHeldForms::mark("form_5", 1));
    EXPECT_TRUE(stores().resolvePath("sent-form_5-1").exists());
}

} // namespace
} // namespace tavelin
