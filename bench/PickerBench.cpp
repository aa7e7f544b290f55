/*
 * Measures the file picker on a folder of 2,000 empty files, first opening it and then drawing
 * frames with it open.
 */
#include "Figures.h"
#include "support/DialogTest.h"
#include "widgets/picker/FileBrowser2.h"

#include <QFile>

namespace tavelin {
namespace {

using PickerBench = DialogTest;

TEST_F(PickerBench, AFolderOfPhotographs) {
    const File folder(scratchPath("photographs"));
    folder.createDirectory();
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(
            QFile(folder.path() + QStringLiteral("/IMG_%1.jpg").arg(i)).open(QFile::WriteOnly));
    FileBrowser2::setUp({});

    reportLimit("picker: show a folder of 2,000 files",
                bestOf(3, [&] { FileBrowser2::showBrowser(folder); }), 500, "ms");
    advance(3000);
    constexpr int frames = 60;
    // The fastest batch of 60 frames divided by 60 is a mean, so one slow frame is spread over its
    // batch.
    reportLimit("picker: a frame with that folder open",
                bestOf(3, [&] { advanceFrames(frames); }) / frames, 8, "ms");
}

} // namespace
} // namespace tavelin
