/*
 * Walks the file picker through its dialogs on real files in a scratch folder: browsing, choosing,
 * searching, saving and failing. The fixture opens the picker, finds buttons by their titles and
 * counts the completion callback, so each test can tell a finished choice from a cancelled or
 * failed one. The picker keeps its default path, last folder and selected file without an
 * instance, and SetUp therefore configures it before a test opens it. Failures are read from the
 * dialog's main text, whose first line is the hint for the user.
 */
#include "widgets/picker/FileBrowser2.h"

#include "content/shaping/UnicodeStatic.h"
#include "content/text/StringFunctions.h"
#include "foundation/display/Obj.h"
#include "support/DialogTest.h"
#include "support/FakePermissions.h"
#include "support/FaultyFileWrites.h"
#include "widgets/fields/PopField.h"
#include "widgets/picker/FileNameSearch.h"
#include "widgets/picker/PickerFailures.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace tavelin {
namespace {

using testing::ElementsAre;

class Picker : public DialogTest {
protected:
    // The base class goes first, as the settings and the folder below rely on the environment it
    // prepares.
    void SetUp() override {
        DialogTest::SetUp();
        // The main text can then be read as it was given.
        UnicodeStatic::settings().deactiveConvertor = true;
        home.createDirectory();
        FileBrowser2::setUp(
            {.SearchButtonFrame = 1, .BackButtonFrame = 1, .DefaultButtonFrame = 1});
        FileBrowser2::setDefaultPath(home);
    }
    // Each file holds its own path as its content, so the bytes read back tell which file was
    // read.
    File put(const QString& path) const {
        File file = home.resolvePath(path);
        file.parent()->createDirectory();
        file.write(path.toUtf8());
        return file;
    }
    // Counts completions and not just openings: the callback runs once a file has been read, and
    // cancelling leaves the count alone.
    void open() {
        FileBrowser2::browsToLoad({this, [this] { ++completions; }});
    }
    void searchFor(const QString& typed) {
        tapButton(text("search"));
        driver().tap(find<PopField>());
        driver().type(typed);
        tapButton(text("search"));
    }
    /// Without the marks that show nothing.
    QString mainText() {
        return QString(find<TextField>("main_txt")->text()).remove(QChar(0x200E));
    }
    /// The title's field is hidden behind its picture.
    QString dialogTitle() {
        const auto titles = Obj::getAllChilds("title_txt", dialog.lock(), true);
        return titles.empty() ? QString() : titles.front().as<TextField>()->text();
    }
    // The first line of the main text explains the situation; a path or the system's own message
    // may follow it.
    QString hint() { return mainText().section(QRegularExpression("[\r\n]"), 0, 0); }

    const File home{scratchPath("home")};
    int completions = 0;
};

class PickerOnAnIPad : public Picker {
protected:
    // The device is chosen in the constructor, which runs before SetUp.
    PickerOnAnIPad() { options().device = DeviceProfile::IPad; }
};

TEST_F(PickerOnAnIPad, TheBaseFolderStandsInForTheRoots) {
    File::applicationStorageDirectory().resolvePath("FileManager/inner").createDirectory();
    FileBrowser2::showBrowser(File("/"));
    // Going up from "/" leads to the base folder, which has nothing above it and so offers no way
    // up. Paths below it are shown relative to it, as "/inner".
    tapButton(text("back_folder"));
    EXPECT_THAT(titles(), ElementsAre(text("cansel"), text("search"), "inner"));
    tapButton("inner");
    EXPECT_EQ(mainText(), "/inner");
}

TEST_F(Picker, WalksFoldersReadsTheChosenFileAndOpensWhereItWasLeft) {
    const File file = put("b/note.txt");
    put("a.txt");
    home.resolvePath("c").createDirectory();
    open();
    EXPECT_THAT(titles(), ElementsAre(text("cansel"), text("back_folder"), text("search"), "a.txt",
                                      "b", "c"));
    tapButton("c");
    // The entry that reports an empty folder is a button as well. Tapping it leaves the dialog as
    // it is, so the way up still works afterwards.
    tapButton(text("no_file_here"));
    tapButton(text("back_folder"));
    tapButton("b");
    tapButton("note.txt");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FileBrowser2::selectedFile(), file);
    EXPECT_EQ(FileBrowser2::selectedFileBytes(), QByteArray("b/note.txt"));

    // The picker opens in the folder of the last chosen file and not at the default path.
    open();
    EXPECT_EQ(mainText(), file.parent()->nativePath());
    tapButton(text("cansel"));
    EXPECT_FALSE(PopMenu1::isOpen());
    // Cancelling leaves no selection, so the file chosen earlier cannot pass for a new choice.
    EXPECT_FALSE(FileBrowser2::selectedFile());
    EXPECT_EQ(completions, 1);
}

TEST_F(Picker, InPersianAPathReadsFromTheLeftWithItsFirstSeparatorAtTheLeft) {
    // Switches back on the conversion that SetUp turns off, since this test is about what it does
    // to a path. The marks added to keep the path reading from the left are removed by mainText
    // before comparing.
    UnicodeStatic::settings().deactiveConvertor = false;
    const File folder = home.resolvePath("inner");
    folder.createDirectory();
    FileBrowser2::showBrowser(folder);
    settle();
    saveShot("picker-path");
    EXPECT_EQ(mainText(), folder.nativePath());
}

TEST_F(Picker, TheOnlyRootLosesItsUpButtonOnceItIsKnown) {
    // The picker offers a way up from "/" at first. Once that has been tried and leads nowhere
    // else, the button is gone.
    FileBrowser2::showBrowser(File("/"));
    tapButton(text("back_folder"));
    EXPECT_EQ(mainText(), "/");
    EXPECT_FALSE(button(text("back_folder")));
}

TEST_F(Picker, AnEntryNamedLikeACommandIsThatEntry) {
    // A folder and two files bear the titles of commands. Were a tap told apart by its title
    // alone, opening the folder would start a search and choosing the file would cancel.
    put(text("search") + u'/' + text("back"));
    const File file = put(text("search") + u'/' + text("cansel"));
    open();
    tapButton(text("search"));
    EXPECT_FALSE(find("cancel_mc"));
    tapButton(text("cansel"));
    EXPECT_EQ(FileBrowser2::selectedFile(), file);
}

TEST_F(Picker, InEitherLanguageItsCommandsAreNamedAndDoTheirWorkAndBackClosesIt) {
    home.resolvePath("empty").createDirectory();
    put("note.txt");
    const struct {
        const char* language;
        QStringList commands;
        QString title;
    } cases[] = {
        {"fa", {"لغو", "بازگشت به بالا", "جست‌وجو"}, "انتخاب فایل"},
        {"en", {"Cancel", "Up one folder", "Search"}, "Choose a file"},
    };
    for (const auto& [language, commands, title] : cases) {
        SCOPED_TRACE(language);
        Contents::lang().changeLanguage(language);
        // Set again after the language changes, so that the case does not depend on whether the
        // change keeps them.
        UnicodeStatic::settings().deactiveConvertor = true;
        FileBrowser2::setDefaultPath(home);
        open();
        settle();
        EXPECT_THAT(titles(),
                    ElementsAre(commands[0], commands[1], commands[2], "empty", "note.txt"));
        EXPECT_EQ(dialogTitle(), title);
        tapButton("empty");
        saveShot(QStringLiteral("picker-%1-empty").arg(language));
        EXPECT_THAT(titles(),
                    ElementsAre(commands[0], commands[1], commands[2], text("no_file_here")));
        // The comparison above would also pass if both sides were empty, so the text itself is
        // checked too.
        EXPECT_FALSE(text("no_file_here").isEmpty());
        tapButton(commands[1]);
        EXPECT_EQ(mainText(), home.nativePath());

        tapButton(commands[0]);
        EXPECT_FALSE(PopMenu1::isOpen());
        // Back, and a tap beside the dialog, cancel as the other dialogs do.
        open();
        settle();
        driver().key(Qt::Key_Back);
        settle();
        EXPECT_FALSE(PopMenu1::isOpen());
        open();
        settle();
        driver().tap(QPointF(2, 2));
        settle();
        EXPECT_FALSE(PopMenu1::isOpen());
        EXPECT_FALSE(FileBrowser2::selectedFile());
        EXPECT_EQ(completions, 0);

        FileBrowser2::showBrowser(home.resolvePath("missing"));
        EXPECT_EQ(hint(), text("folder_gone"));
        EXPECT_FALSE(hint().isEmpty());
        // The failed browser is still open and would otherwise stay in the way of the next
        // language.
        PopMenu1::close();
    }
}

TEST_F(Picker, WhatCannotBeReadIsExplainedInPersianAndCompletesNothing) {
    const auto at = [&](const char* name) { return home.resolvePath(name).path(); };
    // Reading any of these would go wrong: a pipe without a writer blocks, /dev/zero has no end,
    // and a file under /proc passes for a regular one although the kernel makes up its content.
    // The picker has to refuse them before it reads.
    ASSERT_EQ(mkfifo(qPrintable(at("pipe")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", at("device")));
    ASSERT_TRUE(QFile::link("/proc/self/status", at("kernel")));
    ASSERT_TRUE(QFile::link(at("nowhere"), at("gone")));
    // One byte over the limit. Resizing sets the length without writing that much data.
    ASSERT_TRUE(QFile::resize(put("film").path(), PickerFailures::largestFile + 1));
    const std::pair<const char*, const char*> cases[] = {{"device", "معمولی نیست"},
                                                         {"film", "بزرگ"},
                                                         {"gone", "وجود ندارد"},
                                                         {"kernel", "معمولی نیست"},
                                                         {"pipe", "معمولی نیست"}};
    for (const auto& [name, reason] : cases) {
        open();
        tapButton(name);
        EXPECT_TRUE(PopMenu1::isOpen()) << name;
        EXPECT_TRUE(hint().contains(reason)) << name;
        // Keeps the next entry within the dialog's viewport.
        QFile::remove(at(name));
    }
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(FileBrowser2::selectedFile());

    FileBrowser2::showBrowser(home.resolvePath("missing"));
    EXPECT_TRUE(hint().contains("وجود ندارد"));
    EXPECT_TRUE(button(text("no_file_here")));
    // A file given as the folder brings both messages: a Persian hint first and the system's own
    // words after it.
    FileBrowser2::showBrowser(put("plain"));
    EXPECT_TRUE(StringFunctions::isPersian(hint()));
    EXPECT_TRUE(mainText().contains("Not a directory"));
}

TEST_F(Picker, AnEmptyFileIsAFile) {
    // Reading no bytes is a success here and must not be mistaken for a failed read.
    home.resolvePath("empty").write("");
    open();
    tapButton("empty");
    EXPECT_EQ(completions, 1);
}

TEST_F(Picker, OnlyTheLastChoiceCompletesAndOnlyWhenThePermissionHasLetItRead) {
    put("a.txt");
    put("b.txt");
    // The fake holds each request until answer is called, so the test can look at the picker while
    // the permission is pending.
    FakePermissions& permissions = FakePermissions::install();
    open();
    tapButton("a.txt");
    permissions.answer(Permission::Storage, PermissionStatus::Denied);
    EXPECT_TRUE(PopMenu1::isOpen());
    EXPECT_EQ(hint(), PickerFailures::missingPermission());

    // The refused choice is dropped for good: the later grant completes once, with the bytes of
    // b.txt.
    open();
    tapButton("b.txt");
    EXPECT_EQ(completions, 0);
    permissions.answer(Permission::Storage, PermissionStatus::Granted);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FileBrowser2::selectedFileBytes(), QByteArray("b.txt"));
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(Picker, ASearchEndsAtAsManyFilesAsAPageCanList) {
    // Makes one matching file more than the limit, so the search has to stop early and say so.
    // Each temporary QFile closes at the end of its statement, so open handles do not pile up.
    for (std::size_t i = 0; i <= FileNameSearch::mostFound; ++i)
        ASSERT_TRUE(QFile(home.path() + "/a" + QString::number(i)).open(QFile::WriteOnly));
    FileNameSearch search(home, "a");
    while (!search.isOver())
        search.step();
    EXPECT_TRUE(search.isCutShort());
    EXPECT_EQ(search.found().size(), FileNameSearch::mostFound);
}

TEST_F(Picker, ASearchFindsFilesBelowTheFolderAndEndsDespiteLoops) {
    // Only this file should be found. The folder of the same name is not a file, the picture
    // inside it has another name, and the third lies outside the folder. The links would lead
    // round in a circle or out to the whole disk if they were followed.
    const File file = put("a/b/عکس ۱.jpg");
    put("عکس ۱/other.jpg");
    put("../عکس ۱ outside.jpg");
    ASSERT_TRUE(QFile::link(home.resolvePath("a").path(), home.resolvePath("a/b/loop").path()));
    ASSERT_TRUE(QFile::link("/", home.resolvePath("root").path()));
    open();
    searchFor("عکس ۱");
    // The search runs on over later frames: at first there is just the page with the way back, and
    // the results come after some time.
    EXPECT_THAT(titles(), ElementsAre(text("back"), text("see_the_result")));
    advance(2000);
    EXPECT_THAT(titles(), ElementsAre(text("back"), file.name()));

    driver().key(Qt::Key_Back);
    // Going back from the results keeps what was typed, so the search can be repeated without
    // typing again.
    EXPECT_FALSE(find<PopField>()->text().isEmpty());
    tapButton(text("search"));
    advance(2000);
    tapButton(file.name());
    EXPECT_EQ(FileBrowser2::selectedFile(), file);
    EXPECT_EQ(completions, 1);
}

TEST_F(Picker, AnEmptySearchAsksAgainAndALeftOneStops) {
    open();
    // Nothing typed means no search: the form stays, and its field is used again in the next
    // lines.
    searchFor("");
    driver().tap(find<PopField>());
    driver().type("a");
    tapButton(text("search"));
    // Leaves the search before it has had time to finish. If it went on, its results would replace
    // the form during settle.
    driver().key(Qt::Key_Back);
    settle();
    EXPECT_THAT(titles(), ElementsAre(text("search"), text("back")));
}

TEST_F(Picker, SavesUnderAFreeNameAndShowsAFailure) {
    put("report.pdf");
    put("report_1.pdf");
    put("notes");
    // With report.pdf and report_1.pdf taken, the next free number is 2. A name without an
    // extension gets its number in front. Folders in the given name are dropped, so "../up.txt" is
    // saved in the current folder.
    for (const auto& [name, saved] :
         {std::pair{"report.pdf", "report_2.pdf"}, {"notes", "_1notes"}, {"../up.txt", "up.txt"}}) {
        FileBrowser2::browsToSave("bytes", name);
        EXPECT_THAT(titles(), ElementsAre(text("cansel"), text("back_folder"), text("save")));
        tapButton(text("save"));
        EXPECT_EQ(home.resolvePath(saved).read(), "bytes");
        EXPECT_TRUE(mainText().contains(saved));
    }

    FileBrowser2::browsToSave("bytes", "new.txt");
    settle();
    // Installed after the dialog has settled, so the save is what runs into the failure.
    FaultyFileWrites::install().failFrom();
    tapButton(text("save"));
    EXPECT_TRUE(hint().contains("ذخیره نشد"));
}

TEST_F(Picker, SuppliesTheTextsThatTheLanguageLacks) {
    // With no language set there are no texts to look up, so setUp puts in its own. The log then
    // lists them in the form of the language file, ready to be copied there.
    Contents::setLang(nullptr);
    FileBrowser2::setUp({});
    EXPECT_EQ(text("cansel"), "لغو");
    EXPECT_TRUE(log().contains("\t<cansel>\n\t\t<fa>لغو</fa>\n\t</cansel>\n"));
}

} // namespace
} // namespace tavelin
