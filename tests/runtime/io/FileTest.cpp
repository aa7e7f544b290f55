/*
 * Tests file paths, reading and writing, folder deletion, the open dialog and XML loading on real
 * files in a scratch folder. Background writes and dialog answers arrive through callbacks with an
 * owner, and advance(0) lets pending ones run before the result is checked.
 */
#include "runtime/io/File.h"

#include "runtime/core/Errors.h"
#include "runtime/io/FileDialogs.h"
#include "runtime/io/Xml.h"
#include "support/RuntimeTest.h"

#include <QApplication>
#include <QFileDialog>

namespace tavelin {
namespace {

using FileTest = RuntimeTest;

TEST_F(FileTest, AddressesAndPlaces) {
    // The name holds a literal "%20" and a "#", so the address must escape both, or the way back
    // would give another path.
    const File file("/a b/فرم #1%20.tar.gz");
    EXPECT_EQ(File::fromAddress(file.url()), file);
    EXPECT_EQ(file.extension(), "gz");
    for (const char* address : {"", "Data/a.png", "http://host/a", ":/art/a"})
        EXPECT_FALSE(File::fromAddress(address)) << address;

    const File folder("/a/b");
    EXPECT_TRUE(folder.contains(folder.resolvePath("c/../d")));
    // A folder does not contain itself, and /a/bc merely shares its first letters with /a/b.
    for (const char* path : {"", "..", "../bc", "/etc"})
        EXPECT_FALSE(folder.contains(folder.resolvePath(path))) << path;
    EXPECT_EQ(File("/a").parent(), File("/"));
    EXPECT_FALSE(File("/").parent());
}

TEST_F(FileTest, AnEndlessDeviceIsNotRead) {
    // Reading to the end would not finish here, so the call has to refuse.
    EXPECT_THROW(File("/dev/zero").read(), RuntimeError);
}

TEST_F(FileTest, ABackgroundWriteOutlivesItsCallerAndTheRun) {
    const File file(scratchPath("new/folder/file"));
    // The owner is a temporary that is gone after this statement. The callback must therefore stay
    // silent, while the write still goes through and creates the missing folders.
    file.writeAsync("content", {make<Object>().get(), [] { ADD_FAILURE(); }});
    restart();
    advance(0);
    EXPECT_EQ(file.read(), "content");
}

TEST_F(FileTest, DeletingAFolderDoesNotFollowLinks) {
    const File precious(scratchPath("precious/file"));
    precious.write("x");
    const File folder(scratchPath("folder"));
    folder.createDirectory();
    // The link leads to the folder of the precious file. Deletion has to remove the link itself
    // and not enter it.
    ASSERT_TRUE(QFile::link(precious.parent()->path(), folder.resolvePath("link").path()));
    EXPECT_TRUE(folder.deleteDirectory());
    EXPECT_TRUE(precious.exists());
}

TEST_F(FileTest, TheOpenDialogReportsTheChosenFile) {
    const File file(scratchPath("photo.png"));
    file.write("x");
    std::optional<File> chosen;
    service<FileDialogs>().browseForOpen("Title", {{"Pictures", "*.jpg;*.png;"}},
                                         {this, [&](const File& each) { chosen = each; }});
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // The separators become spaces, and the empty piece after the last semicolon is dropped.
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Pictures (*.jpg *.png)"});
    dialog->selectFile(file.path());
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // version of the file dialog.
    static_cast<QDialog*>(dialog)->accept();
    advance(0);
    EXPECT_EQ(chosen, file);
}

TEST_F(FileTest, XmlIsReadOrRefusedWithFileLineAndReason) {
    const File file(scratchPath("data.xml"));
    file.write("\xEF\xBB\xBF<?xml version=\"1.0\"?><a><b>سلام</b><!-- c --><c/><b/></a>");
    const QDomDocument document = Xml::load(file);
    const auto found = Xml::children(document.documentElement(), "b");
    // The empty b counts as well, while the comment and the c are passed over.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text(), "سلام");

    file.write("<a>\n<b>\n</a>");
    EXPECT_EQ(failureOf([&] { Xml::load(file); }),
              file.nativePath() + ":3: Opening and ending tag mismatch.");
    // The last text is well formed and is refused for its depth of 9999 elements.
    for (const QString& text : {QString(), QString("<a>"),
                                QString("<a>").repeated(9999) + QString("</a>").repeated(9999)})
        EXPECT_THROW(Xml::parse(text), RuntimeError);
}

} // namespace
} // namespace tavelin
