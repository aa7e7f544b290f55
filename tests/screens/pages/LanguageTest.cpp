// What the application says in words of its own is in the language shown, while what the server
// sends stays as it came. With TAVELIN_SHOTS set, the pictures are for a person.

#include "runtime/text/StaticText.h"
#include "screens/ScreensTest.h"
#include "support/Printers.h"

#include <QRegularExpression>

namespace tavelin {
namespace {

using testing::IsEmpty;

// The texts expected in one language. GoogleTest finds `PrintTo` by the argument's type and so
// names a parameter by its language instead of dumping its bytes.
struct Words {
    friend void PrintTo(const Words& words, std::ostream* out) { *out << words.language; }

    const char* language;
    QString noForms;
    QString completed;
    QString unfinished;
    QString noMessages;
    QString todoGone;
    QString noTodos;
};

class LanguageTest : public ScreensTest, public testing::WithParamInterface<Words> {
protected:
    // The base class has already set up `folder`, and `launch` comes later, so the language is in
    // the file by the time the application starts.
    LanguageTest() {
        folder.replace("Data/config.xml", "<defaultlang>fa</defaultlang>",
                       "<defaultlang>" + QByteArray(GetParam().language) + "</defaultlang>");
    }
    /// The art's labels that show, in a language other than Persian, with a Persian letter.
    QStringList strayLabels() {
        // The range is the whole Arabic block, so Persian digits and punctuation count as well as
        // letters.
        static const QRegularExpression persianLetter("[\\x{0600}-\\x{06FF}]");
        QStringList stray;
        // Persian labels are right in Persian, so there is nothing to look for. The string_view
        // makes this compare characters, not pointers.
        if (GetParam().language == std::string_view("fa"))
            return stray;
        for (const Ref<StaticText>& label : findAll<StaticText>()) {
            if (label->text().contains(persianLetter))
                stray.append(label->text());
        }
        return stray;
    }
    void shot(const char* name) {
        saveShot(QStringLiteral("language-%1-%2").arg(GetParam().language, name));
    }
};

TEST_P(LanguageTest, EmptyListsTheirCountsAndAGoneTodoSaySoInTheLanguageShown) {
    const Words& words = GetParam();
    server.edit([](SurveyService& service) { service.data.messages = {}; });
    launchAndSignIn();
    EXPECT_THAT(strayLabels(), IsEmpty());

    tapNamed("saved_forms_full_page");
    shot("no-forms");
    for (const QString& said : {words.noForms, words.completed, words.unfinished})
        EXPECT_TRUE(shows(said)) << said.toStdString();
    EXPECT_THAT(strayLabels(), IsEmpty());

    tapNamed("messages_page");
    shot("no-messages");
    EXPECT_TRUE(shows(words.noMessages));
    EXPECT_THAT(strayLabels(), IsEmpty());

    // Once from the messages and once from the filled forms, back to the dashboard, where
    // `openTodo` starts.
    pressBack();
    pressBack();
    openTodo(11);
    editTodo(11, [](QJsonObject& todo) { todo = {}; });
    refreshTodos();
    tapNamed("b_table_mc");
    shot("todo-gone");
    EXPECT_TRUE(shows(words.todoGone));
    EXPECT_THAT(strayLabels(), IsEmpty());

    for (const int todo : {12, 13, 14})
        editTodo(todo, [](QJsonObject& each) { each = {}; });
    refreshTodos();
    // Goes back until the dashboard is asked for, but three times at most, so a page that will not
    // close fails the checks below instead of looping without end.
    for (int step = 0; step < 3 && pageId() != u"dashboard_page"; ++step)
        pressBack();
    shot("no-todos");
    EXPECT_TRUE(shows(words.noTodos));
    EXPECT_THAT(strayLabels(), IsEmpty());
}

// The last argument names each case by its language code, which suits GoogleTest because test
// names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, LanguageTest,
    testing::Values(
        Words{"fa", "هنوز فرمی پر نشده است.", "تکمیل‌شده:", "ناتمام:", "پیامی ندارید.",
              "این پرسش‌نامه دیگر در فهرست کارهای شما نیست.",
              "هنوز کاری به شما سپرده نشده است."},
        Words{"en", "No form has been filled yet.", "Completed", "Unfinished",
              "You have no messages.", "This form is no longer among your todos.",
              "You have no todos yet."}),
    [](const auto& each) { return std::string(each.param.language); });

} // namespace
} // namespace tavelin
