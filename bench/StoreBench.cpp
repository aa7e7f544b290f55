#include "Figures.h"
#include "foundation/storage/GlobalStorage.h"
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

} // namespace
} // namespace tavelin
