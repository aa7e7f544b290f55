#pragma once

#include "server/StandInServer.h"
#include "support/AppFolder.h"
#include "support/StageTest.h"
#include "support/WatchedHttp.h"
#include "survey/managers/Manager.h"

namespace tavelin {

class PopField;

/// The whole application, started as its program starts it, against a stand-in server of its own
/// (docs/protocol.md lists its members and todos). Everything that works it taps and types, and
/// then lets the screen settle. A step that cannot find what it should tap raises a RuntimeError
/// that lists what shows.
class ScreensTest : public StageTest {
protected:
    static constexpr const char* apiKey =
        "5D2C8E41-A7B3-4C96-B1F0-3E68D9A4C7251F9B6D03-84E2-4A57-9C1D-B20E7F5A6843";

    ScreensTest();

    // Running. Options, settings (`folder`) and doubles go in before `launch`.

    /// Starts the application and waits for the sign-in panel, or for the dashboard when the member
    /// is still signed in.
    void launch();
    /// Ends the run and launches another over the same storage.
    void relaunch(Ending ending = Ending::Exit);
    /// Runs transitions and fades to their end, with every request answered on the way. That takes
    /// about half a second of virtual time; with a stalled server use `advance` instead.
    void settle();
    /// Lets that much time pass, with every request answered.
    void pass(qint64 milliseconds);
    /// Until the page with that id shows ("home" for the sign-in panel) and has settled.
    void waitForPage(const QString& id);
    /// Until `count` pictures have been decoded and have faded in.
    void waitForPictures(int count = 1);

    // Input.

    void tap(const Ref<DisplayObject>& object);
    /// The first object of that instance name that shows.
    void tapNamed(const QString& name);
    /// The topmost label, title, button or field that shows exactly that text.
    void tapText(const QString& text);
    /// The open dialog's button with the language's text of that id ("yes", "no", "back"), or else
    /// with that title.
    void tapDialogButton(const QString& idOrTitle);
    /// Replaces the field's text. The editor stays open, as it does under a finger.
    void typeInto(const Ref<PopField>& field, const QString& text);
    void pressBack();

    // The main road.

    /// Fills in the sign-in panel and taps its button, whatever comes of it.
    void signIn(const QString& name = "maryam", const QString& password = "bahar1404");
    /// `launch` and `signIn`, up to the dashboard.
    void launchAndSignIn();
    /// From the dashboard, through the todo's project if projects are listed, to its detail page.
    void openTodo(int todoId);
    void tapCell(quint32 column, quint32 row);
    /// From the detail page to the questionnaire, by way of that cell and the first location where
    /// the todo offers a choice. The default cell is free in todos 11 and 12.
    void startForm(quint32 column = 1, quint32 row = 0);
    /// From the detail page to the questionnaire's demo.
    void startDemo();

    // What shows.

    /// The id of the page that was asked for last.
    static QString pageId();
    /// What shows that text, in logical order; anywhere, or inside `within`. Empty when nothing
    /// does.
    Ref<DisplayObject> findText(const QString& text, const Ref<DisplayObject>& within = nullptr);
    bool shows(const QString& text) { return bool(findText(text)); }
    /// Whether a dialog is open and shows the language's text of that id, or else that text.
    bool dialogShows(const QString& idOrText);
    /// The text of the title bar.
    QString barTitle();
    /// The language's text of that id; anything else as it is.
    static QString text(const QString& id);
    /// Whether a second passes without any painting.
    bool rests();

    // The data.

    /// The member's filled forms, newest first.
    static RecordList<LocalArchivedFeedback> archived();
    /// Changes that todo on the server, which drops it when it is left empty. The application
    /// learns of it at its next refresh.
    void editTodo(int todoId, const std::function<void(QJsonObject&)>& change);
    /// Runs the refresh that the clock would start.
    void refreshTodos();
    /// A path below the folder of the forms that the server received.
    File received(const QString& path) const { return File(scratchPath("received/" + path)); }

    StandInServer server{{.apiKey = apiKey, .receivedFolder = scratchPath("received")}};
    AppFolder folder{scratchPath("app")};
    /// Of this run.
    WatchedHttp* http = nullptr;

private:
    void answerRequests();
    [[noreturn]] void missing(const QString& what);
};

} // namespace tavelin
