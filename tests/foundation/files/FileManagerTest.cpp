#include "foundation/files/FileManager.h"

#include "runtime/io/FileDialogs.h"
#include "support/FakePermissions.h"
#include "support/FaultyFileWrites.h"
#include "support/RuntimeTest.h"

#include <zip.h>

namespace tavelin {
namespace {

using Files = FileManager::Files;

class FileManagerTest : public RuntimeTest {
protected:
    File file(const QString& path) const { return File(scratchPath(path)); }
    // Each file holds its own relative path as content, so a file that was copied or unpacked
    // still shows where it came from.
    void create(const QStringList& paths) const {
        for (const QString& path : paths)
            file(path).write(path.toUtf8());
    }
};

TEST_F(FileManagerTest, ASaveReplacesTheFileWholeOrNotAtAll) {
    const File photo = file("new/photo.jpg");
    int saved = 0;
    const Callback<> onSaved{this, [&] { ++saved; }};
    EXPECT_FALSE(FileManager::loadFile(photo));
    EXPECT_EQ(FileManager::seveFile(photo, "a long first", false, onSaved), "");
    EXPECT_EQ(FileManager::saveFile(photo, "second", true, onSaved), "");

    // The fault hits the next write, that of "third". The save reports it as text starting with
    // "Error:", and the earlier "second" must still be readable in full.
    FaultyFileWrites::install().failOnce(1, FaultyFileWrites::Fault::CutOff);
    EXPECT_TRUE(FileManager::seveFile(photo, "third", false, onSaved).startsWith("Error:"));
    // The parent of this path is a file, so no folder can be made there.
    EXPECT_TRUE(FileManager::seveFile(photo.resolvePath("below"), "x").startsWith("Error:"));
    EXPECT_EQ(FileManager::loadFile(photo)->bytes, "second");
    // Two saves succeeded. The one that was cut off must not call onSaved.
    EXPECT_EQ(saved, 2);
    EXPECT_THROW(FileManager::seveFile(photo, std::nullopt), TextMessage);
    // Reading a folder raises, whereas the missing file at the top of the test just gave a null
    // result.
    EXPECT_THROW(FileManager::loadFile(file("new")), RuntimeError);
}

TEST_F(FileManagerTest, ReadsAndWritesWaitForThePermission) {
    create({"old", "vanishing"});
    auto& user = FakePermissions::install();
    FileManager::controlFilePermission([] {}, false);
    EXPECT_EQ(user.requestCount(Permission::Storage), 0);

    FileManager::loadFile(file("vanishing"));
    // The content object is returned at once and stays empty. Its bytes are filled in when the
    // permission arrives, so a caller has to keep the reference.
    const Ref<FileContent> content = FileManager::loadFile(file("old"));
    user.busy = true;
    // An empty result means no error so far: the file does not exist until the permission is
    // granted.
    EXPECT_EQ(FileManager::seveFile(file("new"), "written"), "");
    EXPECT_GT(user.requestCount(Permission::Storage), 0);
    file("vanishing").deleteFile();
    // Neither an answer about another permission nor a denial may start the waiting work or drop
    // it, since the later grant still completes it.
    user.answer(Permission::Camera, PermissionStatus::Granted);
    user.answer(Permission::Storage, PermissionStatus::Denied);
    EXPECT_TRUE(content->bytes.isEmpty());
    EXPECT_FALSE(file("new").exists());

    user.answer(Permission::Storage, PermissionStatus::Granted);
    EXPECT_EQ(content->bytes, "old");
    EXPECT_EQ(file("new").read(), "written");
    // The one error belongs to "vanishing", which was deleted while its read was waiting.
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(FileManagerTest, AnAsynchronousReadCallsOnlyAFunctionThatTakesTheBytes) {
    create({"a"});
    QByteArray loaded;
    // A callback without a parameter has no place for the bytes, so it must not be called.
    FileManager::loadFile(file("a"), true, [] { ADD_FAILURE(); });
    FileManager::loadFile(file("a"), true,
                          {this, [&](const QByteArray& bytes) { loaded = bytes; }});
    EXPECT_TRUE(waitUntil([&] { return loaded == "a"; }));
}

TEST_F(FileManagerTest, TemporaryFilesGoInTheNextRun) {
    const File first = FileManager::createNewFile(file(""));
    first.write("x");
    FileManager::createNewFile(file(""));
    EXPECT_TRUE(first.exists());
    // After a crash nothing could tidy up on exit, so the leftover has to be removed by the next
    // run.
    restart(Ending::Crash);
    FileManager::createNewFile(file(""));
    EXPECT_FALSE(first.exists());
}

TEST_F(FileManagerTest, CopiesAndDeletesFolders) {
    create({"from/a.txt", "from/b.tmp", "from/sub/c.txt", "to/stale"});
    FileManager::copyFolder(file("from"), file("to"), {.extentionExption = {"tmp"}});
    // The folder itself is copied, giving to/from, and the destination is emptied first, as the
    // loss of to/stale shows.
    EXPECT_EQ(file("to").getDirectoryListing(), Files{file("to/from")});
    EXPECT_EQ(file("to/from/sub/c.txt").read(), "from/sub/c.txt");
    EXPECT_FALSE(file("to/from/b.tmp").exists());

    // The destination lies inside the source. The copy must not pick up its own output, so
    // from/sub/in/sub holds c.txt but no further "in".
    FileManager::copyFolder(file("from"), file("from/sub/in"), {.dontCopyTheRootDirectory = true});
    EXPECT_EQ(file("from/sub/in/sub").getDirectoryListing(), Files{file("from/sub/in/sub/c.txt")});
    // Here the destination contains the source, and emptying it first would delete what is to be
    // copied.
    EXPECT_THROW(FileManager::copyFolder(file("from/sub"), file("from")), TextMessage);

    EXPECT_EQ(FileManager::getRelatedTarget(file("to"), file("to/from/a.txt")), "./from/a.txt");
    EXPECT_EQ(FileManager::getRelatedTarget(file("to"), file("to")), ".");
    FileManager::deleteAllFiles(file("to"));
    EXPECT_FALSE(file("to").exists());
}

TEST_F(FileManagerTest, SearchesBreadthFirstUntilCancelled) {
    create({"s/a/deep/1.jpg", "s/b/abjpg.png", "s/z.jpg", "s/ajpg", "s/.git/g.jpg"});
    std::optional<Files> found;
    const Callback<const Files&> done{this, [&](const Files& files) { found = files; }};
    // The next search starts straight after this one, which must then never report.
    FileManager::searchFor(file("s"), "png", [] { ADD_FAILURE(); });
    FileManager::searchFor(file("s"), "*.jpg", done);
    ASSERT_TRUE(waitUntil([&] { return found.has_value(); }));
    // Hits come by depth: one, two, then three levels down. The pattern is looser than a shell
    // glob: abjpg.png has two characters before "jpg" and matches, ajpg has one and does not. The
    // file under .git is left out.
    EXPECT_EQ(found, (Files{file("s/z.jpg"), file("s/b/abjpg.png"), file("s/a/deep/1.jpg")}));

    // A file as the starting point gives an empty result before the call returns, even though its
    // name contains the text.
    FileManager::searchFor(file("s/z.jpg"), "z", done);
    EXPECT_EQ(found, Files{});

    found.reset();
    // The search is cancelled from its own callback. The hit stays in foundedQue, but done is not
    // called.
    FileManager::searchFor(file("s/b"), "png", done, &FileManager::cancelSearch);
    ASSERT_TRUE(waitUntil([] { return !FileManager::foundedQue().empty(); }));
    EXPECT_FALSE(found);
}

TEST_F(FileManagerTest, DialogsGetTheirFiltersAndTheExtension) {
    struct Dialogs final : FileDialogs {
        void browseForOpen(const QString&, const std::vector<FileFilter>& shown,
                           Chosen chosen) override {
            filters = shown;
            // This file does not exist, so browse must not pass it on: chosen ends up with the two
            // saved names alone.
            chosen(File("/missing"));
        }
        void browseForDirectory(const QString&, Chosen) override {}
        void browseForSave(const QString&, Chosen chosen) override {
            chosen(File("/a/report.txt"));
        }

        std::vector<FileFilter> filters;
    };
    const auto& dialogs = provideService<FileDialogs>(std::make_unique<Dialogs>());
    Files chosen;
    const Callback<const File&> keep{this, [&](const File& each) { chosen.push_back(each); }};
    FileManager::browse(keep, {"jpg", "*.png"});
    FileManager::browseToSave(keep, "", "pdf");
    FileManager::browseToSave(keep, "", ".pdf");
    EXPECT_EQ(chosen, Files(2, File("/a/report.pdf")));
    // The first filter joins all patterns, each followed by a semicolon. The single ones follow in
    // reverse order of the request, and a bare "jpg" becomes "*.jpg".
    EXPECT_EQ(dialogs.filters, (std::vector<FileFilter>{{"All fromat", "*.jpg;*.png;"},
                                                        {"*.png fromat", "*.png"},
                                                        {"jpg fromat", "*.jpg"}}));
}

TEST_F(FileManagerTest, ZipRoundTripSkipsEntriesThatLeadOutside) {
    create({"from/فرم.txt", "from/sub/b", "from/XX/evil", "to/stale"});
    file("from/empty").write("");
    const File archive = file("a.zip");
    FileManager::Zip(file("from"), archive);
    // Both names are seven bytes long, so the lengths and offsets stored in the archive stay valid
    // while the entry now points to the parent folder.
    archive.write(archive.read().replace("XX/evil", "../evil"));
    FileManager::unZip(archive, file("to"));
    EXPECT_EQ(file("to").getDirectoryListing(),
              (Files{file("to/empty"), file("to/sub"), file("to/فرم.txt")}));
    EXPECT_EQ(file("to/sub/b").read(), "from/sub/b");
    EXPECT_FALSE(file("evil").exists());

    // A zip file ends with its directory and an end record of at least 22 bytes, so cutting 30
    // makes it unreadable. This must be noticed before the target is emptied, hence to/sub/b
    // survives.
    archive.write(archive.read().chopped(30));
    EXPECT_THROW(FileManager::unZip(archive, file("to")), RuntimeError);
    EXPECT_TRUE(file("to/sub/b").exists());

    // Zipping a missing folder gives an archive without entries, and unpacking that still empties
    // the target.
    FileManager::Zip(file("nothing"), archive);
    FileManager::unZip(archive, file("to"));
    EXPECT_EQ(file("to").getDirectoryListing(), Files{});
}

TEST_F(FileManagerTest, AnArchiveThatUnpacksBeyondTheLimitWritesNothing) {
    create({"to/kept"});
    const File archive = file("bomb.zip");
    // A few hundred KiB that unpack to more than the limit, as entries that each pack well.
    const QByteArray zeros(16 << 20, '\0');
    int code = 0;
    zip_t* const made = zip_open(archive.nativePath().toUtf8(), ZIP_CREATE, &code);
    ASSERT_TRUE(made);
    // One entry more than fits. If the limit were 1 GiB, this would be 64 + 1 = 65 entries, or
    // 1040 MiB.
    const int entries = int(FileManager::largestUnzipped / zeros.size()) + 1;
    for (int i = 0; i < entries; ++i) {
        // The final 0 leaves ownership of the buffer here. libzip reads it during zip_close, so
        // zeros must live until then.
        zip_source_t* source = zip_source_buffer(made, zeros.constData(), zeros.size(), 0);
        ASSERT_GE(zip_file_add(made, QByteArray::number(i).constData(), source, 0), 0);
    }
    ASSERT_EQ(zip_close(made), 0);
    // The archive itself is small, so the refusal has to come from the unpacked size.
    ASSERT_LT(archive.size(), 1 << 20);

    EXPECT_THROW(FileManager::unZip(archive, file("to")), RuntimeError);
    // The sizes have to be added up before the target is emptied, or "kept" would be gone.
    EXPECT_EQ(file("to").getDirectoryListing(), Files{file("to/kept")});
}

} // namespace
} // namespace tavelin
