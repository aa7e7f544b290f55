/*
 * Builds a small shell application for the tests and records what happens to its pages. The
 * constructor writes the page list to the app folder, launch() registers the classes and art and
 * places the root, and the tests then navigate with links and keys. TestPage writes its steps to
 * the fixture's journal, which the tests compare as one string, so the order of the steps is
 * checked as well. Settings, switches and extra art have to be in place before launch(), which
 * builds the root from them.
 */
#include "shell/ShellTest.h"

#include "content/ContentClasses.h"
#include "runtime/core/Errors.h"
#include "shell/ShellClasses.h"
#include "shell/containers/PageContainer.h"
#include "widgets/WidgetsClasses.h"

namespace tavelin {

namespace {

// "NoSuchClass" is not registered at all, while "Unbuildable" is registered with a factory that
// throws, so these two types fail in different ways.
constexpr auto pages = R"(<app>
  <page id="home"><type>home</type><title>Login page</title></page>
  <page id="a"><type>Plain</type><title>dashboard_l</title></page>
  <page id="b"><type>Plain</type><title>Page B</title></page>
  <page id="c"><type>Plain</type><title>Page C</title></page>
  <page id="messages_page"><type>Plain</type><title>messages_l</title></page>
  <page id="saved_forms_full_page"><type>Plain</type><title>saved_forms_l</title></page>
  <page id="animated"><type>Animated</type></page>
  <page id="long"><type>Long</type><scroll/></page>
  <page id="unknown"><type>NoSuchClass</type></page>
  <page id="message"><type>Plain</type><content>message</content></page>
  <page id="error"><type>Plain</type><content>error</content></page>
  <page id="unbuildable"><type>Unbuildable</type></page>
  <page id="menu1"><type>Plain</type><menutype>Menu</menutype></page>
  <page id="menu2"><type>Plain</type><menutype>Menu</menutype></page>
  <page id="badMenu"><type>Plain</type><menutype>Unbuildable</menutype></page>
</app>)";

// "Animated" has twenty frames with its resting place at frame 10, and "Long" is 3000 high so that
// there is something to scroll.
constexpr auto pageArt = R"(
  <symbol name="Plain" class="TestPage">
    <rect x="-482" y="16" w="964" h="605" radius="corner" fill="card" stroke="line"/>
  </symbol>
  <symbol name="Animated" symbol="Plain" frames="20"><label name="shown" frame="10"/></symbol>
  <symbol name="Long" class="TestPage"><rect w="400" h="3000" fill="tint"/></symbol>
  <symbol name="Menu" class="TestPage"><rect w="100" h="100" fill="badge"/></symbol>)";

} // namespace

// The journal is borrowed, not owned, and must outlive the page.
TestPage::TestPage(QStringList* journal) : journal_(journal) {
    addEventListener(PageControllEvent::PAGE_ANIMATION_READY, this,
                     [this] { journal_->append(record.id + " in"); });
}

void TestPage::setUp(const PageData& pageData) {
    record = pageData;
    // Pages that share a menu have different ids, so the menu goes by a fixed name in the journal.
    if (objectClass()->name() == u"Menu")
        record.id = "menu";
    // Written before the failures below, so a page that breaks in its set-up still leaves its
    // "made" entry.
    journal_->append(record.id + " made");
    if (record.content == u"message")
        throw TextMessage("the page complains");
    if (record.content == u"error")
        throw RuntimeError("the page breaks");
}

void TestPage::menuIsReady(MenuEvent& event) {
    // A menu is a TestPage as well; leaving out the event that names itself as target keeps "menu
    // has menu" out of the journal.
    if (event.menuTarget && event.menuTarget != this)
        journal_->append(record.id + " has menu");
}

void TestPage::UnLoad(Event& event) {
    PageContentBaseClass::UnLoad(event);
    journal_->append(record.id + " gone");
}

ShellTest::ShellTest() {
    folder.write("Data/data.xml", pages);
}

void ShellTest::launch() {
    FakeLauncher::install();
    FakeSystemAlert::install();
    view();
    registerContentClasses();
    registerWidgetsClasses();
    registerShellClasses();
    ClassRegistry::add("TestPage", [this] { return make<TestPage>(&journal); });
    ClassRegistry::add("Unbuildable", []() -> Ref<Object> { throw TextMessage("no such art"); });
    ClassRegistry::add("TestRoot", [this] { return make<AppWithContent>(switches); });
    // Later clips lie above earlier ones, so `onTop` covers the whole shell, while `atHome` sits
    // inside the main clip.
    addArt(pageArt + ("<symbol name='Root' class='TestRoot'><clip symbol='PageBackground'/>"
                      "<clip symbol='PageManager'/><clip symbol='MenuManager'/>"
                      "<clip symbol='BottomBar'/><clip symbol='MainAnim'>" +
                      atHome + "</clip><clip symbol='Intro'/>" + onTop + "</symbol>"));
    root = stage()->placeRoot(*ClassRegistry::find("Root")).as<AppWithContent>();
}

void ShellTest::start() {
    launch();
    advance(1000);
}

void ShellTest::request(const QString& id, int level) {
    // A link sent from the page passes through the page's own listeners on its way, as a tap
    // inside it would; at home there is no page, and the root sends it.
    const Ref<DisplayObject> sender = page() ? Ref<DisplayObject>(page()) : root.lock();
    sender->dispatchEvent(LinkData().createLinkFor(id, nullptr, level).event());
}

void ShellTest::open(const QString& id, int level) {
    request(id, level);
    settle();
}

void ShellTest::pressBack() {
    driver().key(Qt::Key_Back);
    settle();
}

Ref<TestPage> ShellTest::page() {
    return find<PageContainer>()->held().as<TestPage>();
}

// Oldest entry first, joined by spaces: "a b" means that the back key leads from "b" to "a".
QString ShellTest::trail() {
    QStringList ids;
    for (const LinkData& entry : History::history())
        ids << entry.id;
    return ids.join(' ');
}

} // namespace tavelin
