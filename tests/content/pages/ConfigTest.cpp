/*
 * Checks how Config turns the elements of an XML file into typed settings, and how it works out
 * the stage and page rectangles. loaded() writes a file into the test's own application folder and
 * reads it with a new Config, so no setting passes from one case to the next; the rectangle test
 * reads the file that the folder already has. The last test covers TextFile, which loads and saves
 * plain text.
 */
#include "content/pages/Config.h"

#include "content/pages/TextFile.h"
#include "support/AppFolder.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

using testing::HasSubstr;
using testing::Not;

struct ConfigTest : RuntimeTest {
    Config loaded(const QByteArray& elements) {
        folder.write("Data/config.xml", "<config>" + elements + "</config>");
        Config config;
        config.load("Data/config.xml");
        return config;
    }

    AppFolder folder{scratchPath("app")};
};

TEST_F(ConfigTest, DeclaredSettingsKeepTheirTypes) {
    // The declared type decides the reading. For a flag, "FALSE" in any case and an empty element
    // are off, while "0" is on. Text that is no number gives 0 in debugStageWidth but NaN in
    // maximomStageWidth.
    const Config config =
        loaded("<debug1>FALSE</debug1><debug2>0</debug2><createDownLoadLink/><domain> 12 </domain>"
               "<debugStageWidth>wide</debugStageWidth><maximomStageWidth>wide</maximomStageWidth>"
               "<maximomStageHeight>0x10</maximomStageHeight><stageRect>5</stageRect>");
    EXPECT_FALSE(config.debug1);
    EXPECT_TRUE(config.debug2);
    EXPECT_FALSE(config.createDownLoadLink);
    EXPECT_EQ(config.domain, "12");
    EXPECT_EQ(config.version_controll_url, "12/version");
    EXPECT_EQ(config.debugStageWidth, 0);
    EXPECT_TRUE(std::isnan(config.maximomStageWidth));
    EXPECT_EQ(config.number("maximomStageHeight"), 16);
    EXPECT_FALSE(config.value("stageRect"));
}

TEST_F(ConfigTest, OtherSettingsAreTypedByTheirFirstText) {
    // Leading hexadecimal digits count and the rest is dropped: 0x12zz is 1 × 16 + 2 = 18, while
    // 0xzz has none and stays text. When an element is repeated, the first sets the type and the
    // last gives the value, so "false" and then "0" is a flag that is on.
    const std::pair<QByteArray, Config::Value> cases[] = {
        {"<a/>", 0.0},
        {"<a>-1.5e2</a>", -150.0},
        {"<a>0xff00ff</a>", 16711935.0},
        {"<a>0x12zz</a>", 18.0},
        {"<a>True</a>", true},
        {"<a>false</a>", false},
        {"<a>0xzz</a>", QString("0xzz")},
        {"<a>false</a><a>0</a>", true},
        {"<a>fa</a><a>7</a>", QString("7")},
    };
    for (const auto& [elements, expected] : cases)
        EXPECT_TRUE(loaded(elements).value("a") == expected) << elements.data();

    const Config config = loaded("<off>0</off><on>1</on>");
    EXPECT_FALSE(config.number("refrashRate"));
    EXPECT_FALSE(config.flag("absent"));
    // An undeclared "0" is a number, and as a flag it is off, unlike the declared debug2 above.
    EXPECT_FALSE(config.flag("off"));
    EXPECT_TRUE(config.flag("on"));
}

TEST_F(ConfigTest, ASecretStaysAsWrittenAndOutOfTheLog) {
    // Read as a number this would lose its zeros and become a power of ten.
    EXPECT_EQ(loaded("<api_key>00123E45</api_key>").text("api_key"), "00123E45");
    EXPECT_THAT(log().toStdString(), Not(HasSubstr("123E45")));
}

TEST_F(ConfigTest, RectanglesFollowTheStageAndTheShippedMargins) {
    Config config;
    config.load("Data/config.xml");
    EXPECT_FALSE(config.value("api_key"));
    EXPECT_EQ(config.pageRect(), QRectF(30, 67, -60, -131));

    // Only the middle one counts: an empty rectangle is passed over, and the first real one stays.
    // The growth is then 1224 - 1024 = 200 by 868 - 768 = 100, half of it moves the origin to -100
    // and 20 - 50 = -30, and the page is 1224 - 60 = 1164 wide.
    for (const QRectF& rect : {QRectF(0, 0, 0, 9), QRectF(0, 0, 1024, 768), QRectF(0, 0, 5, 5)})
        config.setStageOrgRect(rect);
    config.setStageRect({0, 20, 1224, 868});
    EXPECT_EQ(config.deltaStageRect(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(config.stageMovedRect(), QRectF(-100, -30, 1224, 868));
    EXPECT_EQ(config.pageRect(), QRectF(30, 67, 1164, 737));
}

TEST_F(ConfigTest, TextFilesAreUtf8) {
    const File file(scratchPath("note.txt"));
    EXPECT_FALSE(TextFile::load(file));
    // Saving returns an empty string on success. An offset past the end gives empty text, whereas
    // a missing file gives no value.
    EXPECT_EQ(TextFile::save(file, "a سلام"), "");
    EXPECT_EQ(TextFile::load(file, 2), "سلام");
    EXPECT_EQ(TextFile::load(file, 99), "");
    file.write("\xEF\xBB\xBFmarked");
    EXPECT_EQ(TextFile::load(file), "marked");
}

} // namespace
} // namespace tavelin
