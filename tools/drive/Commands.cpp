/*
 * Carries out one line of text as one action on the driver and hands back one JSON answer. The
 * first word picks a branch in perform, and everything after the first space goes along untouched,
 * so typed text and file paths keep their spaces. An Error thrown on the way becomes an answer
 * with "ok" false, so a bad line does not end the run. Numbers are parsed in full before the
 * driver is called, so a malformed tap or drag moves nothing.
 */
#include "drive/Commands.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/core/TypeName.h"
#include "runtime/display/MovieClip.h"
#include "runtime/host/Application.h"
#include "runtime/text/TextField.h"

#include <QJsonArray>
#include <QWidget>

#include <cmath>

namespace tavelin {

namespace {

QList<double> numbers(const QString& text, qsizetype count) {
    constexpr double largest = 1e9;
    QList<double> values;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        values.append(toNumber(word));
    // A NaN fails this comparison too, so it is refused along with the infinities. The bound also
    // keeps the later cast to qint64 in range.
    const auto isUsable = [](double value) { return std::abs(value) <= largest; };
    if (values.size() != count || !std::all_of(values.begin(), values.end(), isUsable))
        throw RuntimeError(QStringLiteral("expected %1 number(s), not '%2'").arg(count).arg(text));
    return values;
}

// The sign is tested before the fraction is dropped: 16.9 becomes 16, while -0.5 is refused rather
// than rounded to 0.
qint64 duration(double milliseconds) {
    if (milliseconds < 0)
        throw RuntimeError(QStringLiteral("a time cannot be negative"));
    return qint64(milliseconds);
}

// Walks the display tree depth first. The class is the dynamic one, since typeid looks through the
// reference; an object that is no MovieClip reports frame 1, and only text fields get a "text"
// entry.
QJsonObject describe(const DisplayObject& object) {
    const QRectF bounds = object.getBounds();
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    QJsonArray children;
    for (const Ref<DisplayObject>& child : object.childView())
        children.append(describe(*child));
    QJsonObject node{
        {"name", object.name()},
        {"class", typeName(typeid(object))},
        {"visible", object.visible()},
        {"frame", clip ? clip->currentFrame() : 1},
        {"bounds", QJsonArray{bounds.x(), bounds.y(), bounds.width(), bounds.height()}},
        {"children", children}};
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        node.insert("text", field->text());
    return node;
}

} // namespace

QJsonObject Commands::execute(const QString& line) {
    try {
        // "tap 10 20" splits into "tap" and "10 20". A line that begins with a space has an empty
        // first word, and so ends as an unknown command.
        QJsonObject answer = perform(line.section(u' ', 0, 0), line.section(u' ', 1));
        answer.insert("ok", true);
        return answer;
    } catch (const Error& error) {
        return {{"ok", false}, {"error", error.text()}};
    }
}

QJsonObject Commands::perform(const QString& command, const QString& rest) {
    if (command == u"tree")
        return {{"tree", describe(stage_)}};

    if (command == u"wait") {
        driver_.wait(duration(numbers(rest, 1)[0]));
    } else if (command == u"tap") {
        const QList<double> at = numbers(rest, 2);
        driver_.tap({at[0], at[1]});
    } else if (command == u"drag") {
        const QList<double> way = numbers(rest, 5);
        driver_.drag({way[0], way[1]}, {way[2], way[3]}, duration(way[4]));
    } else if (command == u"type") {
        const QWidget* focused = stage_.view().focusWidget();
        // The view itself does not count as an editor: without a visible child in focus the text
        // would go nowhere, yet be answered with ok.
        if (!focused || focused == &stage_.view() || !focused->isVisible())
            throw RuntimeError(QStringLiteral("no editor is open"));
        driver_.type(rest);
    } else if (command == u"key") {
        pressKey(rest.trimmed());
    } else if (command == u"background" || command == u"foreground") {
        service<Application>().setActive(command == u"foreground");
    } else if (command == u"shot") {
        if (!driver_.shot().save(rest, "PNG"))
            throw RuntimeError(QStringLiteral("cannot write '%1'").arg(rest));
    } else if (command == u"quit") {
        // Only sets the flag, so this line still gets its answer before the caller's loop ends.
        quit_ = true;
    } else {
        throw RuntimeError(QStringLiteral("unknown command '%1'").arg(command));
    }
    // An empty object is success without a result; execute adds "ok" to it.
    return {};
}

void Commands::pressKey(const QString& name) {
    if (name == u"back")
        driver_.key(Qt::Key_Back);
    else if (name == u"enter")
        driver_.key(Qt::Key_Return, "\r");
    else if (name == u"backspace")
        driver_.key(Qt::Key_Backspace, "\b");
    else
        throw RuntimeError(QStringLiteral("unknown key '%1'").arg(name));
}

} // namespace tavelin
