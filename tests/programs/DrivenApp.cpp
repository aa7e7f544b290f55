/*
 * Runs the application as a child process and works it over its standard streams: a command goes
 * out as one line, and the reply comes back as one line of JSON. Everything passes through `send`,
 * which throws when the process is gone, silent or answers without "ok". `find` asks for a fresh
 * tree each time, and `waitUntil` polls a condition while it moves the application's time on;
 * `tap` joins the two to learn where and when to press.
 */
#include "programs/DrivenApp.h"

#include "content/shaping/Unicode.h"
#include "runtime/core/Errors.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <gmock/gmock.h>

namespace tavelin {

namespace {

// In milliseconds of real time: the longest silence `send` bears; `waitUntil` gives up after half
// of it.
constexpr int patience = 120'000;

// Goes depth first from the last child to the first, so a later sibling wins over an earlier one
// and a node matches only if nothing below it does. A hidden node hides its whole subtree.
std::optional<QRectF> search(const QJsonObject& node, const DrivenApp::Match& match) {
    if (!node["visible"].toBool())
        return std::nullopt;
    const QJsonArray children = node["children"].toArray();
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        if (const auto found = search(children[i].toObject(), match))
            return found;
    }
    if (!match(node))
        return std::nullopt;
    const QJsonValue bounds = node["bounds"];
    return QRectF(bounds[0].toDouble(), bounds[1].toDouble(), bounds[2].toDouble(),
                  bounds[3].toDouble());
}

} // namespace

DrivenApp::DrivenApp(const QStringList& arguments, const QStringList& environment) {
    process_.setEnvironment(QProcess::systemEnvironment() + environment);
    process_.start(QCoreApplication::applicationDirPath() + "/tavelin-drive", arguments);
    process_.waitForStarted();
}

DrivenApp::~DrivenApp() {
    process_.kill();
    process_.waitForFinished();
    // Read only after the process has ended, so that its last words are in the log too.
    const std::string log = process_.readAllStandardError().toStdString();
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("(^|\n)error: |Sanitizer|runtime error")));
}

void DrivenApp::quit() {
    send("quit");
    process_.waitForFinished(patience);
    EXPECT_TRUE(process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0);
}

void DrivenApp::waitUntil(const QString& what, const std::function<bool()>& done) {
    const QDeadlineTimer deadline(patience / 2);
    for (int round = 0; !done(); ++round) {
        if (deadline.hasExpired())
            throw RuntimeError("In vain waited for " + what);
        wait(100);
        // Virtual time must not race so far ahead that a healthy request counts as stalled.
        QThread::msleep(std::min(round, 20));
    }
}

DrivenApp::Match DrivenApp::named(const QString& name) {
    return [name](const QJsonObject& node) { return node["name"] == name; };
}

DrivenApp::Match DrivenApp::ofClass(const QString& name) {
    return [name](const QJsonObject& node) { return node["class"] == name; };
}

DrivenApp::Match DrivenApp::saying(const QString& text) {
    // The field itself is often hidden behind a picture of it.
    return [shaped = Unicode().toUnicode(text)](const QJsonObject& node) {
        const QJsonArray children = node["children"].toArray();
        return std::any_of(children.begin(), children.end(), [&](const QJsonValue& child) {
            // A short text must be the whole field, as "بله" would turn up inside other words;
            // from seven characters on, a part of a line is enough.
            const QString held = child["text"].toString();
            return held.trimmed() == shaped || (shaped.size() > 6 && held.contains(shaped));
        });
    };
}

std::optional<QRectF> DrivenApp::find(const Match& match) {
    return search(send("tree")["tree"].toObject(), match);
}

void DrivenApp::tap(const QString& what, const Match& match) {
    const QString back = QStringLiteral("بازگشت");
    std::optional<QRectF> bounds;
    waitUntil(what, [&] {
        wait(200);
        if (what != back && (find(saying(storageIsFull)) || find(saying(storageRefused)))) {
            if (const std::optional<QRectF> button = find(saying(back)))
                send(QStringLiteral("tap %1 %2")
                         .arg(button->center().x())
                         .arg(button->center().y()));
            // Forgets the place seen before the notice, so that standing still is judged anew from
            // two later rounds.
            bounds.reset();
            return false;
        }
        // The first round has nothing to compare with, so a tap needs the same bounds in two
        // successive rounds.
        const std::optional<QRectF> before = std::exchange(bounds, find(match));
        return bounds && bounds == before;
    });
    send(QStringLiteral("tap %1 %2").arg(bounds->center().x()).arg(bounds->center().y()));
    wait(100);
}

QJsonObject DrivenApp::send(const QString& command) {
    if (process_.state() != QProcess::Running)
        throw Gone();
    process_.write(command.toUtf8() + '\n');
    while (!process_.canReadLine()) {
        // A reply may come in pieces, so data alone does not end the loop; only a whole line does.
        if (process_.waitForReadyRead(patience))
            continue;
        if (process_.error() == QProcess::Timedout)
            throw RuntimeError("The application hangs at: " + command);
        throw Gone();
    }
    const QJsonObject answer = QJsonDocument::fromJson(process_.readLine()).object();
    if (!answer["ok"].toBool())
        throw RuntimeError(command + ": " + answer["error"].toString());
    return answer;
}

} // namespace tavelin
