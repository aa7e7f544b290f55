/*
 * Takes a test from sign-in to the questions of a form, then reads back what the page holds and
 * what the server received. The helpers look their objects up in the display tree at the moment of
 * the call, so they follow the page as it changes. Answers on the page and answers received are
 * written by the same line(), so a test can compare the two lists directly.
 */
#pragma once

#include "drive/Commands.h"
#include "screens/ScreensTest.h"
#include "screens/questions/GozineItem.h"
#include "screens/questions/QuestionCounter.h"
#include "screens/questions/QuestionGenerator.h"
#include "support/SampleForm.h"
#include "widgets/popup/PopMenu1.h"

#include <QJsonArray>

#include <functional>

namespace tavelin {

/// An interview with a form that the test builds in `sample` before it calls `begin`.
class InterviewTest : public ScreensTest {
protected:
    // Names without a number follow on from the one before: Multiple is 2, GroupedSingle 3 and Day
    // 9. A name put in between would shift them.
    enum Kind { Single = 1, Multiple, GroupedSingle, Number = 6, Text = 8, Day, Dental = 13 };

    void openDetailPage() {
        sample.serve(server);
        launchAndSignIn();
        openTodo(SampleForm::todoId);
    }
    void begin() {
        openDetailPage();
        startForm();
    }

    Ref<QuestionGenerator> questions() { return find<QuestionGenerator>(); }
    /// From 1, as its chip shows it.
    int current() { return int(questions()->currentQuestion()) + 1; }
    void next() { tapNamed("next_mc"); }
    void previous() { tapNamed("preve_mc"); }
    bool isEnabled(const QString& button) { return find<MovieClip>(button)->currentFrame() == 1; }
    // Counts from 1 like current(), so chip(1) is questionItems[0]. Zero is no valid number, as
    // the subtraction would wrap around.
    Ref<QuestionCounterItem> chip(size_t number) {
        return find<QuestionCounter>()->questionItems.at(number - 1);
    }
    /// By position, over all sub-questions.
    Ref<GozineItem> option(size_t index) { return findAll<GozineItem>().at(index); }
    // Works from the last question only, where next() brings up the dialog with the "yes" button.
    void submit() {
        next();
        tapDialogButton("yes");
    }

    /// The answers so far, each as "question:option:value".
    QStringList answers() {
        QStringList lines;
        for (const Ref<Answer>& each : questions()->answers->records)
            lines.append(line(each->FormItemId, each->SelectOptionId, each->Value));
        return lines;
    }
    /// The one form that the server has.
    QJsonObject receivedForm() {
        // A wrong count marks the test as failed but doesn't stop it. With no form at all an empty
        // object comes back, so receivedStatus() gives 0 and receivedAnswers() an empty list.
        EXPECT_EQ(server.receivedForms().size(), 1);
        return server.receivedForms().isEmpty() ? QJsonObject() : server.receivedForms().first();
    }
    QStringList receivedAnswers() {
        QStringList lines;
        for (const QJsonValue& item : receivedForm()["Items"].toArray())
            lines.append(line(item["FormItemId"].toInt(), item["SelectOptionId"].toInt(),
                              item["Value"].toString()));
        return lines;
    }
    int receivedStatus() {
        return receivedForm()["FormFill"].toObject()["ProjectFormFillStatusType"].toInt();
    }

    /// The lines of every text field on the stage, as the display tree gives them.
    QStringList linesInTree() {
        QStringList lines;
        // A carriage return parts the lines of a field, so "a\rb" gives "a" and "b". A node
        // without text adds one empty line.
        const std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
            for (const QString& line : node["text"].toString().split(u'\r'))
                lines += line.trimmed();
            for (const QJsonValue& child : node["children"].toArray())
                walk(child.toObject());
        };
        walk(Commands(driver(), *stage()).execute("tree")["tree"].toObject());
        return lines;
    }

    SampleForm sample;

private:
    // Question 4 with option 9 and no value gives "4:9:".
    static QString line(int question, int option, const QString& value) {
        return QStringLiteral("%1:%2:%3").arg(question).arg(option).arg(value);
    }
};

} // namespace tavelin
