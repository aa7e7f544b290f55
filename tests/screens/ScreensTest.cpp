/*
 * Gives scenario tests the moves of a user, such as tapping, typing and waiting for a page, and
 * ways to find what is on the screen. Most moves end in settle(), which lets requests finish and
 * moves the test's clock on, so the next move meets a page at rest. launch() has to come first,
 * because it installs the transport that answerRequests() asks for open transfers. A search that
 * comes to nothing ends in missing(), which throws and tells what was shown instead.
 */
#include "screens/ScreensTest.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "content/shaping/UnicodeStatic.h"
#include "foundation/display/Obj.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/StaticText.h"
#include "runtime/text/TextField.h"
#include "screens/Launch.h"
#include "screens/pages/LocationItem.h"
#include "screens/pages/TodoLinkItem.h"
#include "screens/table/TableBox.h"
#include "shell/containers/PageContainer.h"
#include "shell/containers/TitleManager.h"
#include "shell/root/App.h"
#include "survey/rest/RestService.h"
#include "widgets/elements/LightImage.h"
#include "widgets/elements/TitleText.h"
#include "widgets/fields/PopField.h"
#include "widgets/popup/PopButton.h"
#include "widgets/popup/PopMenu1.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace tavelin {

namespace {

// All three are milliseconds: settling takes five steps, and waiting for a page gives up after
// fifty.
constexpr qint64 step = 100;
constexpr qint64 settlingTime = 500;
constexpr qint64 patience = 5000;

/// Its letters in any order: lines are broken, padded and turned round as they are laid out.
QString lettersOf(QString shaped) {
    // Spaces and the stretching character are dropped as well, since layout may add or remove
    // them.
    shaped.removeIf([](QChar letter) { return letter.isSpace() || letter == u'ـ'; });
    std::sort(shaped.begin(), shaped.end());
    return shaped;
}

bool holds(const TextField& field, const QString& text) {
    const QString shaped = UnicodeStatic::convert(text);
    const QString held = field.text().trimmed();
    if (held == text || held == shaped)
        return true;
    // Sorted letters also match an anagram, so this looser test is kept for fields of several
    // lines, where the order cannot be relied on.
    return field.numLines() > 1 && lettersOf(held) == lettersOf(shaped);
}

/// A field counts even when it is hidden, since a picture of it then stands in its place.
bool carries(const Ref<DisplayObject>& object, const QString& text) {
    // A label is judged by its own text alone and its children are not searched.
    if (const auto label = object.as<StaticText>())
        return label->text() == text;
    if (const auto title = object.as<TitleText>(); title && title->title() == text)
        return true;
    const auto fields = object->childView();
    return std::any_of(fields.begin(), fields.end(), [&](const Ref<DisplayObject>& child) {
        return child.as<TextField>() && holds(*child.as<TextField>(), text);
    });
}

} // namespace

ScreensTest::ScreensTest() {
    folder.set("domain", server.url().toUtf8());
    folder.set("api_key", apiKey);
    server.edit([](SurveyService& service) {
        // Pins the server's date, so results do not depend on the day of the run.
        service.fixedDate = QDateTime::fromString("2026-12-26T12:00:00Z", Qt::ISODate);
    });
}

void ScreensTest::launch() {
    http = &WatchedHttp::install();
    launchTavelin();
    QCoreApplication::processEvents();
    // A session kept from an earlier run skips the sign-in page, so the first page depends on it.
    waitForPage(RestService::isLogedIn() ? "dashboard_page" : "home");
}

void ScreensTest::relaunch(Ending ending) {
    restart(ending);
    launch();
}

void ScreensTest::answerRequests() {
    const bool answered = waitUntil([this] {
        // Advances by no time at all, so a slow reply does not use up the time that animations and
        // timers are measured by.
        advance(0);
        return http->openTransfers() == 0;
    });
    if (!answered)
        throw RuntimeError("A request is never answered");
}

void ScreensTest::settle() {
    for (qint64 passed = 0; passed < settlingTime; passed += step) {
        answerRequests();
        advance(step);
    }
    // The last step may have started new requests.
    answerRequests();
}

void ScreensTest::pass(qint64 milliseconds) {
    // Moves in pieces of at most a second, so that requests started on the way are answered in
    // between: 1500 becomes 1000 and 500. With 0, requests are answered and the clock stands
    // still.
    for (qint64 left = milliseconds; left > 0; left -= 1000) {
        answerRequests();
        advance(std::min<qint64>(left, 1000));
    }
    answerRequests();
}

void ScreensTest::waitForPage(const QString& id) {
    const auto isThere = [&] {
        if (pageId() != id)
            return false;
        // The id can change before the content is there, so the sign-in button or a first child of
        // the page is required too.
        return id == u"home" ? bool(find("login_mc")) : find<PageContainer>()->numChildren() > 0;
    };
    for (qint64 passed = 0; !isThere(); passed += step) {
        // missing() throws, which is what ends the loop when the page does not come.
        if (passed >= patience)
            missing("the page " + id);
        pass(step);
    }
    settle();
}

void ScreensTest::waitForPictures(int count) {
    const bool shown = waitUntil([&] {
        advanceFrames(1);
        const auto all = findAll<LightImage>();
        // More pictures than asked for are fine, and those without any bitmap yet are not counted.
        return count <= std::count_if(all.begin(), all.end(), [](const Ref<LightImage>& picture) {
                   return !picture->getBitmapData().isNull();
               });
    });
    if (!shown)
        missing("a picture");
    settle();
}

void ScreensTest::tap(const Ref<DisplayObject>& object) {
    if (!object)
        missing("what is to be tapped");
    driver().tap(object);
    settle();
}

void ScreensTest::tapNamed(const QString& name) {
    if (!find(name))
        missing("the object " + name);
    tap(find(name));
}

void ScreensTest::tapText(const QString& text) {
    if (!shows(text))
        missing("the text " + text);
    tap(findText(text));
}

void ScreensTest::tapDialogButton(const QString& idOrTitle) {
    for (const Ref<PopButton>& button : findAll<PopButton>()) {
        // Limits the search to the open dialog, so a button of the same title on the page behind
        // it is not tapped.
        if (PopMenu1::isOpen() && find<PopMenu1>()->contains(button) &&
            button->title == text(idOrTitle))
            return tap(button);
    }
    missing("the dialog's button " + idOrTitle);
}

void ScreensTest::typeInto(const Ref<PopField>& field, const QString& text) {
    tap(field->textField());
    driver().key(Qt::Key_End);
    // Deletes from the end, one key press for each UTF-16 unit. A character of two units takes
    // fewer presses, and the rest find the field empty.
    for (qsizetype left = field->text().size(); left > 0; --left)
        driver().key(Qt::Key_Backspace);
    driver().type(text);
    // Only two frames pass here and not the whole settling time, so a caller can act soon after
    // the typing.
    advanceFrames(2);
}

void ScreensTest::pressBack() {
    driver().key(Qt::Key_Back);
    settle();
}

void ScreensTest::signIn(const QString& name, const QString& password) {
    typeInto(find<PopField>("user_mc"), name);
    typeInto(find<PopField>("pass_mc"), password);
    tapNamed("login_mc");
}

void ScreensTest::launchAndSignIn() {
    launch();
    signIn();
    waitForPage("dashboard_page");
}

void ScreensTest::openTodo(int todoId) {
    const Ref<TodoFormViewModel> todo = Manager::todoManager()->getTodoFromTodoId(todoId);
    const auto rowOf = [this](const auto& record) {
        for (const Ref<TodoLinkItem>& row : findAll<TodoLinkItem>()) {
            // Compares the record and not the title, which several rows may share.
            if (row->myLinkData->dynamicData == record)
                return row;
        }
        return Ref<TodoLinkItem>();
    };
    if (!rowOf(todo))
        tapText(todo->Project->Title);
    tap(rowOf(todo));
    waitForPage("form_detail_page");
}

void ScreensTest::tapCell(quint32 column, quint32 row) {
    // Titles have the ids of the first cell, but only cells listen.
    for (const Ref<TableBox>& box : findAll<TableBox>()) {
        if (box->hId() == column && box->vId() == row && box->hasEventListener(MouseEvent::CLICK))
            return tap(box);
    }
    missing("that cell");
}

void ScreensTest::startForm(quint32 column, quint32 row) {
    tapNamed("add_mc");
    // The table and the location page are both optional. Without a table, column and row are
    // ignored, and of the locations the first one found is taken.
    if (pageId() == u"form_table_to_select_page")
        tapCell(column, row);
    settle();
    if (pageId() == u"location_selector_page")
        tap(find<LocationItem>());
    waitForPage("form_page");
}

void ScreensTest::startDemo() {
    tapNamed("b_demo_mc");
    waitForPage("form_demo_page");
}

QString ScreensTest::pageId() {
    return App::currentAppEvent() ? App::currentAppEvent()->myID : QString();
}

Ref<DisplayObject> ScreensTest::findText(const QString& text, const Ref<DisplayObject>& within) {
    // If nothing is given, or something that is not a container, the whole stage is searched.
    const auto scope = within.as<DisplayObjectContainer>();
    const std::vector<Ref<DisplayObject>> all = findAll();
    // Searches from the back, so that of several matches the one found last, which lies on top, is
    // returned.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const auto& object) {
        return (!scope || scope->contains(object)) && carries(object, text);
    });
    return found == all.rend() ? nullptr : *found;
}

bool ScreensTest::dialogShows(const QString& idOrText) {
    return PopMenu1::isOpen() && findText(text(idOrText), find<PopMenu1>());
}

QString ScreensTest::barTitle() {
    return Obj::findThisClass<TitleText>(find<TitleManager>(), true)->title();
}

QString ScreensTest::text(const QString& id) {
    const QString known = Contents::lang().t[id];
    // An unknown id is returned as it is, which lets callers pass either an id or the wording
    // itself.
    return known.isNull() ? id : known;
}

bool ScreensTest::rests() {
    // True if a whole second passes without a single repaint.
    const int before = view().paintCount();
    pass(1000);
    return view().paintCount() == before;
}

RecordList<LocalArchivedFeedback> ScreensTest::archived() {
    RecordList<LocalArchivedFeedback> entries;
    for (const LinkData& link : Manager::feedBackManager()->pageData().links1)
        entries.push_back(link.dynamicData.as<LocalArchivedFeedback>());
    return entries;
}

void ScreensTest::editTodo(int todoId, const std::function<void(QJsonObject&)>& change) {
    server.edit([&](SurveyService& service) {
        QJsonArray kept;
        for (const QJsonValue& entry : std::as_const(service.data.todos)) {
            QJsonObject todo = entry.toObject();
            if (entry["Todo"]["Id"] == todoId)
                change(todo);
            if (!todo.isEmpty())
                kept.append(todo);
        }
        service.data.todos = kept;
    });
}

void ScreensTest::refreshTodos() {
    Manager::todoManager()->startUpdating();
    settle();
}

void ScreensTest::missing(const QString& what) {
    // Button titles go in square brackets to tell them from other titles in the message.
    QStringList shown;
    for (const Ref<TitleText>& title : findAll<TitleText>())
        shown.append(title->title());
    for (const Ref<PopButton>& button : findAll<PopButton>())
        shown.append(u'[' + button->title + u']');
    throw RuntimeError(QStringLiteral("Cannot find %1 on %2, which shows: %3")
                           .arg(what, pageId(), shown.join(" | ")));
}

} // namespace tavelin
