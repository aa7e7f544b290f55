#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QRectF>

#include <functional>
#include <optional>

namespace tavelin {

/// The real application as a process of its own, worked through tavelin-drive.
class DrivenApp {
public:
    /// Raised by any command once the process has ended.
    struct Gone {};
    using Match = std::function<bool(const QJsonObject& node)>;

    explicit DrivenApp(const QStringList& arguments, const QStringList& environment = {});
    /// Kills the process if it still runs.
    ~DrivenApp();

    qint64 processId() const { return process_.processId(); }
    /// Ends the run as closing the window does, and expects it to end well.
    void quit();

    void wait(qint64 milliseconds) { send("wait " + QString::number(milliseconds)); }
    void type(const QString& text) { send("type " + text); }
    /// Goes to the background, as when the interviewer switches to another application.
    void background() { send("background"); }
    /// Lets time pass, and real I/O finish, until `done` holds; raises a RuntimeError if it never
    /// does.
    void waitUntil(const QString& what, const std::function<bool()>& done);

    static Match named(const QString& name);
    static Match ofClass(const QString& name);
    /// What holds a text field with that word or line, given in logical order.
    static Match saying(const QString& text);

    /// The bounds of the topmost match that shows.
    std::optional<QRectF> find(const Match& match);
    /// Waits until a match shows and stands still, and taps it. The notice that the storage is
    /// full or refused a write may come at any moment; unless `what` is its button, it is closed
    /// first, as the member would.
    void tap(const QString& what, const Match& match);
    /// A word of that notice.
    static constexpr const char* storageIsFull = "دستگاه پر است";
    static constexpr const char* storageRefused = "اجازهٔ نوشتن";
    void tapNamed(const QString& name) { tap(name, named(name)); }
    void tapText(const QString& text) { tap(text, saying(text)); }

private:
    QJsonObject send(const QString& command);

    QProcess process_;
};

} // namespace tavelin
