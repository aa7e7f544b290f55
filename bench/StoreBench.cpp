#include "Figures.h"
#include "foundation/storage/GlobalStorage.h"
#include "foundation/storage/SavedDatas2.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "runtime/io/File.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

using StoreBench = RuntimeTest;

TEST_F(StoreBench, SavingALargeText) {
    const QString answer = R"({"Id":0,"FormItemId":1207,"FormItemOptionId":48211,"Duration":12,)"
                           R"("DeviceDateTime":"2023-11-15T01:43:20+03:30","Value":"پاسخ من"},)";
    const QString archive = answer.repeated(10'000'000 / answer.size());
    const QByteArray bytes = archive.toUtf8();
    const File plain(scratchPath("plain"));

    // Two in turn, since a value that the store already holds is not written.
    const QString texts[] = {archive, ' ' + archive};
    int turn = 0;
    const double saving =
        bestOf(9, [&] { EXPECT_TRUE(GlobalStorage::save("archive", texts[turn++ % 2])); });
    const double writing = bestOf(9, [&] { plain.write(bytes); });
    reportRatio("Saving a text of 10 million units", saving, "its bytes written and synced",
                writing, 3);
}

// The replies of a download that have not reached the offline table yet are written when the
// application goes to the background, before the event thread goes on.
TEST_F(StoreBench, GoingToTheBackgroundRightAfterADownload) {
    const QString question = R"({"Item":{"Id":1207,"Title":"پرسش شماره یک این پرسش نامه چیست؟",)"
                             R"("FormItemType":1,"IsRequired":true},"SelectOptions":[]},)";
    const QString replies[] = {question.repeated(50), question.repeated(400 * 4)};
    qsizetype size = 0;
    for (const QString& reply : replies)
        size += reply.toUtf8().size();
    auto& application = service<Application>();
    application.setActive(true);
    int turn = 0;
    const double going = bestOf(9, [&] {
        const QString mark = QString::number(++turn);
        SavedDatas2::save("todo list", mark + replies[0]);
        SavedDatas2::save("form", mark + replies[1]);
        application.setActive(false);
        application.setActive(true);
    });
    // The notice should cost no more than a frame.
    reportLimit(QStringLiteral("Going to the background with a download of %1 KiB unwritten")
                    .arg(size / 1024),
                going, 16, "ms");
}

} // namespace
} // namespace tavelin
