/*
 * Loads the application's pages, texts and settings through Contents and checks what its lookups
 * return. Contents is static: setUp() reads the data files, addMoreData() adds pages to them, and
 * getPage() gives a page with its texts translated. The tests work on a folder of their own, so
 * they can spoil, replace or delete data files. Others cover the order of the start notices, the
 * reading of odd attributes, the loading of pictures and the hiding of pages by region.
 */
#include "content/pages/Contents.h"

#include "content/pages/SanctionControl.h"
#include "runtime/core/Errors.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Sprite.h"
#include "support/AppFolder.h"
#include "support/RuntimeTest.h"
#include "support/ScopedZone.h"

namespace tavelin {
namespace {

using testing::HasSubstr;

struct ContentsTest : RuntimeTest {
    static void load() { Contents::setUp({.supportsMultiLanguage = true, .loadConfigFile = true}); }
    // Called several times in one test with the same id, so the page added last has to be the one
    // that getPage() returns.
    static PageData pageOf(const QString& elements) {
        Contents::addMoreData("<page id='p'>" + elements + "</page>");
        return Contents::getPage("p");
    }

    AppFolder folder{scratchPath("app")};
};

TEST_F(ContentsTest, LookupsGiveTranslatedCopies) {
    // Before setUp() a lookup gives an empty page and does not throw.
    EXPECT_EQ(Contents::getPage("home").id, "");
    load();
    const PageData dashboard = Contents::getPage("dashboard_page");
    EXPECT_EQ(dashboard.title, "داشبورد");
    EXPECT_EQ(dashboard.link2(0).name, "داشبورد");
    // The id stays as written because it names a page; only the title and the name are translated.
    EXPECT_EQ(dashboard.link2(0).id, "form_detail_page");
    EXPECT_THROW(dashboard.link1(0), RuntimeError);
    EXPECT_EQ(Contents::getPage("dashboard_page", true).title, "dashboard_l");
    EXPECT_EQ(Contents::homePage().title, "Login page");
    EXPECT_EQ(Contents::getPage("nowhere").type, "");

    const LinkData link =
        pageOf("<links><link id='back'><link name='yes'/></link></links>").link1(0);
    // Translation goes by the text: an id that happens to be a text id, such as "back", is
    // replaced too, while the names of sub-links are left alone.
    EXPECT_EQ(link.id, "بازگشت");
    EXPECT_EQ(link.subLinks.at(0).name, "yes");
}

TEST_F(ContentsTest, EveryShippedLinkLeadsToAPage) {
    load();
    const QString all = Contents::exportAll();
    EXPECT_EQ(all.count("<page "), 20);
    // Unknown pages come back with an empty type, which is how a dead link shows.
    for (const auto& link : QRegularExpression("<link [^>]*? id=\"(\\w*)\"").globalMatch(all))
        EXPECT_NE(Contents::getPage(link.captured(1)).type, "") << link.captured(1).toStdString();
}

TEST_F(ContentsTest, TheStartCallBackPrecedesTheOnlyReadyNotice) {
    QString order;
    Contents::eventDispatcher().addEventListener(ContentsEvent::CONTENT_READY_EVENT, this,
                                                 [&] { order += "ready "; });
    for (int run = 0; run < 2; ++run)
        Contents::setUp({.OnLoaded = {this, [&] { order += Contents::homePage().id + ' '; }}});
    // The first run gives "home " and then "ready ", the second only "home ".
    EXPECT_EQ(order, "home ready home ");
    // The second setUp() did not ask for several languages, so a change is refused.
    EXPECT_THROW(Contents::changeLanguage("en"), TextMessage);
}

TEST_F(ContentsTest, ABadDataFileStopsTheStartWithNameLineAndReason) {
    for (const std::string name : {"config.xml", "language.xml", "data.xml"}) {
        const File file = folder.file("Data/" + QString::fromStdString(name));
        const QByteArray good = file.read();
        file.write("<a>\n<b>\n</a>");
        EXPECT_THAT(failureOf(load).toStdString(), HasSubstr(name + ":3: Opening and ending tag"));
        file.write("");
        EXPECT_THAT(failureOf(load).toStdString(), HasSubstr(name + ":1: "));
        file.deleteFile();
        EXPECT_THAT(failureOf(load).toStdString(), HasSubstr(name + ": The file is missing"));
        // Put back, so that the next round's failure comes from its own file.
        file.write(good);
    }
}

TEST_F(ContentsTest, OddAttributesHaveDefinedReadings) {
    load();
    // A missing or unreadable volume is full, an empty one is silent, and numbers are held between
    // 0 and 1.
    const std::pair<QString, double> volumes[] = {{"", 1},      {"v=''", 0},   {"v='x'", 1},
                                                  {"v='3'", 1}, {"v='-1'", 0}, {"v='0.5'", 0.5}};
    for (const auto& [attribute, volume] : volumes)
        EXPECT_EQ(pageOf("<music " + attribute + "/>").musicVolume, volume);
    // Fractions are cut off, and 4294967295 is 2^32 - 1, which wraps to -1 in 32 bits.
    const std::pair<QString, int> levels[] = {{"", -1}, {"x", 0}, {"1.5", 1}, {"4294967295", -1}};
    for (const auto& [text, level] : levels)
        EXPECT_EQ(pageOf("<links><link level='" + text + "'/></links>").link1(0).level, level);

    // The groups go by position: the empty one still takes the first place, so links2 holds the
    // single link of the second and the third is ignored. The effect needs lower-case "true", and
    // an empty x is NaN rather than 0.
    const PageData page = pageOf("<scroll w='7.9' effect='TRUE'/><content x='' y='4'/>"
                                 "<links/><links><link/></links><links><link/><link/></links>");
    EXPECT_TRUE(page.scrollAble && !page.scrollEffect);
    EXPECT_EQ(QSizeF(page.scrollWidth, page.scrollHeight), QSizeF(7, 0));
    EXPECT_TRUE(std::isnan(page.contentX) && page.contentY == 4);
    ASSERT_EQ(page.links2.size(), 1);
    EXPECT_EQ(page.link2(0).w, 0);
}

TEST_F(ContentsTest, AnExportedPageReadsBackTheSame) {
    load();
    const QString exported =
        pageOf("<music v='0.5'>m</music><menutype>M</menutype><title>a &lt; b</title>"
               "<scroll w='3' h='4' effect='true'/><content align='left' w='9'>c</content>"
               "<links><link level='2' id='x' icon='i'><link id='y'/></link></links>"
               "<images><img targ='t' text='u' h='2'/></images>")
            .exportXml();
    Contents::addMoreData(exported);
    const PageData page = Contents::getPage("p");
    EXPECT_EQ(page.exportXml(), exported);
    // One sum and one joined string cover several fields: 0.5 + 4 + 9 + 2 = 15.5. The "&lt;" in
    // the title shows that escaping survives the round trip.
    EXPECT_EQ(page.title + page.menuType + page.link1(0).subLinks.at(0).id, "a < bMy");
    EXPECT_EQ(page.musicVolume + page.scrollHeight + page.contentW + page.images.at(0).height,
              15.5);
}

TEST_F(ContentsTest, APictureLoadsIntoItsContainer) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    folder.write("picture.png", ImageCodec::encodePng(picture));
    ImageData image;
    image.targURL = "picture.png";
    // The container comes back at once and the picture enters it later, so its width has to be
    // waited for. A missing file still gives a container, empty, and a line in the log.
    const Ref<Sprite> container = image.loadTarget();
    ASSERT_TRUE(waitUntil([&] { return container->width() == 3; }));
    EXPECT_NE(image.clone().loadTarget(), container);

    image.targURL = "gone.png";
    EXPECT_EQ(image.loadTarget()->numChildren(), 0);
    EXPECT_TRUE(waitUntil([&] { return log().contains("target gone.png not found"); }));
}

TEST_F(ContentsTest, ADebugElementMakesEachLookupReadTheFilesAgain) {
    folder.replace("Data/data.xml", "<app>", "<app><debug/>");
    load();
    // The lookup reads the files again and so loses the page that was just added.
    EXPECT_EQ(pageOf("").id, "");
    folder.replace("Data/language.xml", "داشبورد", "میز کار");
    EXPECT_EQ(Contents::getPage("dashboard_page").title, "میز کار");
}

TEST_F(ContentsTest, TheRegionGateHidesPagesOnlyAbroad) {
    load();
    const auto homeLinksIn = [](const char* zone) {
        // The zone holds for both the activation and the count, and ends with the call.
        const ScopedZone scoped(zone);
        Contents::activateSanctionForThesePages({"messages_page"});
        return Contents::homePage().links2.size();
    };
    // Still 2 abroad, since the gate is not yet switched on for every system.
    EXPECT_EQ(homeLinksIn("Europe/Berlin"), 2);
    SanctionControl::activateSanctionForAllOSs();
    EXPECT_EQ(homeLinksIn("Asia/Tehran"), 2);
    EXPECT_EQ(homeLinksIn("Europe/Berlin"), 1);
    EXPECT_EQ(Contents::getPage("messages_page").type, "");
}

} // namespace
} // namespace tavelin
