#include "survey/SurveyTest.h"

#include <QJsonDocument>

namespace tavelin {

namespace {

using testing::ElementsAre;

class TodoManagerTest : public SurveyTest {
protected:
    static Ref<TodoManager> todos() { return Manager::todoManager(); }

    void launchAndListen() {
        launch();
        listenToTodos();
    }
    void listenToTodos() {
        for (const EventType type : {FeedBackEvent::TODOS_READY, FeedBackEvent::FORM_READY,
                                     FeedBackEvent::ALL_FORMS_READY})
            todos()->addEventListener(type, this, [this](FeedBackEvent& event) {
                // The suffix tells a refresh that brought nothing new from one that changed the
                // data, so the expected strings can check both the order and the effect of events.
                heard += event.type().toString() + (event.isChanged ? "" : "(same)");
            });
    }

    static std::vector<int> listed(int project = 0) {
        std::vector<int> ids;
        for (const LinkData& link : todos()->getTodosPageData(project).links1)
            ids.push_back(link.id.toInt());
        return ids;
    }
};

TEST_F(TodoManagerTest, FetchesEverythingOnceAndThenOnlyTheList) {
    launchAndListen();
    EXPECT_FALSE(todos()->selectTodo(11));
    EXPECT_FALSE(todos()->getTodos());
    signIn();
    EXPECT_EQ(takeHeard(),
              "TODOS_READY FORM_READY FORM_READY FORM_READY FORM_READY ALL_FORMS_READY");
    EXPECT_EQ(todos()->getForms()->size(), 3);
    EXPECT_EQ(http->count("BinaryData"), 3) << "two maps and a picture";
    EXPECT_EQ(server.requests("Feedback/Todo/Acknowledge").at(0).body, "[11,12,13,14]");
    EXPECT_EQ(server.requests("Feedback/Todo/Form").at(0).path, "/api//Feedback/Todo/Form");

    EXPECT_EQ(todos()->myProjectsList().size(), 2);
    EXPECT_THAT(listed(2), ElementsAre(13, 14));
    PageData sample;
    sample.id = "dashboard_page";
    // The page takes the sample's id with the project number added, so pages of different projects
    // have different ids.
    EXPECT_EQ(todos()->getTodosPageData(2, sample).id, "dashboard_page_2");
    EXPECT_TRUE(todos()->selectTodo(11));
    EXPECT_EQ(todos()->getSelectedTodosForm()->totalQuestions(), 9);

    http->forget();
    // The list is refreshed every 600 s. The empty filter matches every request, so this also
    // shows that forms and files are not fetched again.
    passSeconds(600);
    EXPECT_EQ(takeHeard(), "TODOS_READY(same) ALL_FORMS_READY(same)");
    EXPECT_THAT(http->times(""), ElementsAre(600'000));

    Manager::userManager()->logoutUser();
    // The count is still the one refresh from before the logout, so nothing is requested while
    // nobody is signed in, although a whole period goes by.
    passSeconds(601);
    EXPECT_EQ(http->count(""), 1);
    signIn("reza", "paeez1404");
    EXPECT_THAT(listed(), ElementsAre(11, 12));
    EXPECT_FALSE(todos()->getSelectedTodo());
}

TEST_F(TodoManagerTest, AnEmptyListIsNotAcknowledged) {
    launchAndListen();
    answerWith("feedback/todo/getmine", "[]");
    signIn();
    EXPECT_EQ(takeHeard(), "TODOS_READY ALL_FORMS_READY");
    EXPECT_EQ(http->count("Acknowledge"), 0);

    // It is a real answer, so it is kept for offline use.
    server.misbehave({Fault::Offline});
    relaunch();
    // A null list means that none was ever had, while an empty one is a known answer; only the
    // latter may come back from storage here.
    ASSERT_TRUE(todos()->getTodos());
    EXPECT_TRUE(todos()->getTodos()->empty());
}

TEST_F(TodoManagerTest, TheListIsRetriedEverMoreSlowly) {
    launch();
    server.misbehave({Fault::ErrorPage, "feedback/todo/getmine"});
    signIn();
    passSeconds(450);
    std::vector<qint64> seconds = http->times("getmine");
    for (qint64& time : seconds)
        time /= 1000;
    // The first retry is immediate. After that the wait grows by 5 s each time, 5, 10, 15 and so
    // on, until it reaches 60 s: the last three times, 330, 390 and 450, are 60 s apart.
    EXPECT_THAT(seconds,
                ElementsAre(0, 0, 5, 15, 30, 50, 75, 105, 140, 180, 225, 275, 330, 390, 450));

    // Asked while it waits, it asks at once, and the delay goes on growing.
    http->forget();
    todos()->startUpdating();
    settle();
    passSeconds(60);
    // The times still count from the start of the run, as forget() drops only the entries. The
    // next attempt comes 60 s after the one asked for, where a delay that had started over would
    // give 5 s.
    EXPECT_THAT(http->times("getmine"), ElementsAre(450'000, 510'000));
}

TEST_F(TodoManagerTest, ARefusedListIsAnsweredByTheStoredOneAndAskedForAgainBehindIt) {
    launch();
    signIn();
    // Three ways to refuse: an HTTP error, an error reported inside a 200 reply, and a reply that
    // claims success but whose model is no list.
    const Fault refusals[] = {
        {Fault::Failure, "feedback/todo/getmine", 7, 500},
        {Fault::Reply, "feedback/todo/getmine", 0, 200, R"({"error":true})"},
        {Fault::Reply, "feedback/todo/getmine", 0, 200, R"({"error":false,"model":5})"},
    };
    for (const Fault& refusal : refusals) {
        SCOPED_TRACE(refusal.body.isEmpty() ? "500" : refusal.body.constData());
        server.behave();
        server.misbehave(refusal);
        // The forms are refused as well, so any form that can be had below must come from storage.
        server.misbehave({Fault::Failure, "Feedback/Todo/Form", 7, 500});
        relaunch();
        listenToTodos();
        EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14)) << "at once";
        EXPECT_TRUE(todos()->getFormFromTodoId(12));

        // Drops the attempts made at launch, leaving the retries after 5, 10 and 15 more seconds.
        http->forget();
        passSeconds(30);
        EXPECT_EQ(takeHeard(), "") << "what is shown stays";
        EXPECT_THAT(http->times("getmine"), ElementsAre(5000, 15'000, 30'000));

        server.behave();
        // The last retry was at 30 s and the next wait is 20 s, so the list is fetched at 50 s,
        // well inside this minute.
        passSeconds(60);
        const std::string news = takeHeard();
        EXPECT_THAT(news, testing::HasSubstr("TODOS_READY(same) ALL_FORMS_READY(same)"));
        EXPECT_EQ(QString::fromStdString(news).count("FORM_READY"), 4)
            << "the forms from the server";
        http->forget();
        passSeconds(120);
        EXPECT_EQ(http->count(""), 0) << "the refresh is back to its period";
    }
}

TEST_F(TodoManagerTest, WithNoListAtAllEachAttemptSaysSo) {
    launch();
    todos()->addEventListener(FeedBackEvent::TODOS_FAILED, this, [this] { heard += "FAILED"; });
    server.misbehave({Fault::Failure, "feedback/todo/getmine", 7, 500});
    signIn();
    // With nothing stored to fall back on, each failed attempt is announced, here the first one
    // and its immediate retry.
    EXPECT_EQ(takeHeard(), "FAILED FAILED") << "at once, and again at once";
    EXPECT_FALSE(todos()->getTodos());
    server.misbehave({Fault::Offline, "feedback/todo/getmine"});
    // The third attempt is due after 5 s. Being offline is announced in the same way as an error
    // from the server.
    passSeconds(5);
    EXPECT_EQ(takeHeard(), "FAILED");

    server.behave();
    listenToTodos();
    // Asks at once and does not wait for the next retry, so settle() is enough to get the whole
    // list.
    todos()->startUpdating();
    settle();
    EXPECT_THAT(takeHeard(), testing::EndsWith("ALL_FORMS_READY"));
    EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14));
}

TEST_F(TodoManagerTest, FormsFilesAndTheAcknowledgementEachHaveTheirRetry) {
    launchAndListen();
    server.edit([](SurveyService& service) {
        QJsonObject account = service.data.accounts[0].toObject();
        account["TodoIds"] = QJsonArray{12};
        service.data.accounts[0] = account;
    });
    const Fault files{Fault::CutShort, "Files/BinaryData"};
    server.misbehave(files);
    server.misbehave({.kind = Fault::Reply,
                      .endpoint = "Feedback/Todo/Form",
                      .body = R"({"error":true,"model":{"Form":null}})"});
    signIn();
    passSeconds(5);
    EXPECT_EQ(takeHeard(), "TODOS_READY ALL_FORMS_READY");
    EXPECT_THAT(listed(), ElementsAre());
    server.behave();
    // behave() clears every fault, so the one on the files has to be set again; the form is now
    // answered properly.
    server.misbehave(files);
    server.misbehave({Fault::Offline, "Feedback/Todo/Acknowledge"});
    // Makes 81 s in all, just past the fifth attempt at the files.
    passSeconds(76);
    EXPECT_EQ(takeHeard(), "FORM_READY ALL_FORMS_READY");
    // The form's delay grows with each of its failures.
    EXPECT_THAT(http->times("Todo/Form"), ElementsAre(0, 5000, 15'000));
    // Files are retried at a steady 20 s, unlike the form.
    EXPECT_THAT(http->times("BinaryData"), ElementsAre(0, 20'000, 40'000, 60'000, 80'000));
    // The first acknowledgement waits for the form, which arrives at 15 s, and the retry follows
    // 60 s later.
    EXPECT_THAT(http->times("Acknowledge"), ElementsAre(15'000, 75'000));
}

TEST_F(TodoManagerTest, IncompleteTodosAreLeftOut) {
    launch();
    answerWith("feedback/todo/getmine", R"([null, {"Todo":null}, {"Todo":{"Id":12},"Project":null},
        {"Todo":{"Id":13},"SamplingTableModel":null},
        {"Todo":{"Id":11},"FormId":101,"TodoLocationCodes":[{"LocationCode":null},{}]}])");
    signIn();
    EXPECT_THAT(listed(), ElementsAre(11));
    EXPECT_EQ(todos()->getTodoFromTodoId(11)->TodoLocationCodes.size(), 1);
    EXPECT_TRUE(todos()->getFormFromTodoId(11));
    EXPECT_TRUE(log().contains("todos from the server are left out: 4"));
}

TEST_F(TodoManagerTest, ATodoWithAnIncompleteFormIsLeftOutUntilTheFormIsMended) {
    launchAndListen();
    SampleData whole;
    server.edit([&](SurveyService& service) {
        whole = service.data;
        service.data.forms[101]["Form"] = QJsonValue();
        service.data.forms[102]["Items"] = QJsonValue();
        service.data.forms[103]["Items"] =
            QJsonDocument::fromJson(R"({"Items":[{"Item":null},{"Item":{"Id":1}}]})").object();
    });
    signIn();
    EXPECT_EQ(takeHeard(), "TODOS_READY FORM_READY FORM_READY ALL_FORMS_READY");
    EXPECT_THAT(listed(), ElementsAre(13, 14));
    EXPECT_EQ(todos()->getFormFromTodoId(13)->totalQuestions(), 1);

    // A form without its `Form` or its questions does not fit, so it is asked for again.
    server.edit([&](SurveyService& service) { service.data = whole; });
    // The first retry of a form comes after 5 s, long before the list's own refresh.
    passSeconds(5);
    EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14));
}

TEST_F(TodoManagerTest, ATodoWhoseFormCannotBeHadHoldsBackNoOther) {
    launch();
    const QByteArray ofTodo12 = R"("todoId":12)";
    const Fault faults[] = {
        {.kind = Fault::Offline, .endpoint = "Feedback/Todo/Form", .bodyHolds = ofTodo12},
        {Fault::Failure, "Feedback/Todo/Form", 7, 500, {}, ofTodo12},
        {Fault::Reply, "Feedback/Todo/Form", 0, 200, "oops", ofTodo12},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.kind);
        // A member of her own for each case, so that no stored copy of the case before serves.
        const QString name = QStringLiteral("maryam%1").arg(fault.kind);
        server.edit([&](SurveyService& service) {
            QJsonObject account = service.data.accounts[0].toObject();
            QJsonObject member = account["Member"].toObject();
            member["Username"] = name;
            // The ids get the name as a prefix as well, since a member with the same ids could
            // still be served what an earlier case stored.
            member["UId"] = name + member["UId"].toString();
            member["UIdAuth"] = name + member["UIdAuth"].toString();
            account["Member"] = member;
            service.data.accounts.append(account);
        });
        server.behave();
        server.misbehave(fault);
        relaunch();
        listenToTodos();
        signIn(name);
        EXPECT_THAT(takeHeard(), testing::EndsWith("ALL_FORMS_READY"));
        EXPECT_THAT(listed(), ElementsAre(11, 13, 14));
        EXPECT_FALSE(todos()->getTodoFromTodoId(12));

        server.behave();
        passSeconds(5);
        EXPECT_EQ(takeHeard(), "FORM_READY ALL_FORMS_READY");
        EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14));
        EXPECT_TRUE(todos()->getFormFromTodoId(12));
    }
}

TEST_F(TodoManagerTest, AReplyThatDoesNotFitItsRecordsIsRetriedAndNotKept) {
    launch();
    signIn();
    ASSERT_THAT(listed(), ElementsAre(11, 12, 13, 14));
    // Each entry replaces the model of one endpoint's reply. The form id 4294967397 is 2^32 + 101,
    // which would pass for form 101 if it were cut to 32 bits.
    const std::pair<const char*, const char*> misfits[] = {
        {"feedback/todo/getmine", "5"},
        {"feedback/todo/getmine", "[null]"},
        {"feedback/todo/getmine", "{}"},
        {"feedback/todo/getmine", "[{}]"},
        {"Feedback/Todo/Form", "{}"},
        {"Feedback/Todo/Form", "[null]"},
        {"Feedback/Todo/Form", "12"},
        // One level deeper: a todo without its assignment or form, a form without its parts.
        {"feedback/todo/getmine", R"([{"Todo":5}])"},
        {"feedback/todo/getmine", R"([{"FormId":"x"}])"},
        {"feedback/todo/getmine", R"([{"Todo":{"Id":11},"FormId":"x"}, {"Todo":{},"FormId":101}])"},
        {"feedback/todo/getmine", R"([{"Todo":{"Id":11},"FormId":101,"Project":null}])"},
        {"Feedback/Todo/Form", R"({"Form":null,"Items":{"Items":[]}})"},
        {"Feedback/Todo/Form", R"({"Form":5,"Items":{"Items":[]}})"},
        {"Feedback/Todo/Form", R"({"Form":{"Id":4294967397},"Items":{"Items":[]}})"},
        {"Feedback/Todo/Form", R"({"Form":{"Id":101},"Items":5})"},
        {"Feedback/Todo/Form", R"({"Form":{"Id":101},"Items":{"SelectOptions":[]}})"},
        {"Feedback/Todo/Form", R"({"Form":{"Id":101},"Items":{"Items":{}}})"},
    };
    for (const auto& [endpoint, model] : misfits) {
        SCOPED_TRACE(std::string(endpoint) + " " + model);
        server.behave();
        answerWith(endpoint, model);
        relaunch();
        // The requests made at launch are dropped, so the count below can only come from a retry.
        http->forget();
        passSeconds(5);
        // The endpoint's first letter is cut off, so its case does not decide whether a request
        // matches.
        EXPECT_GT(http->count(QString(endpoint).remove(0, 1)), 0) << "it is asked again";
        EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14)) << "the stored copy serves meanwhile";

        // A second launch without any server shows that the misfit did not overwrite the good copy
        // in storage.
        server.behave();
        server.misbehave({Fault::Offline});
        relaunch();
        EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14));
        EXPECT_TRUE(todos()->getFormFromTodoId(14));
    }
}

TEST_F(TodoManagerTest, AbsurdCountsLeaveNoFormsAndAnIdBeyond32BitsIsPassedOver) {
    launch();
    server.edit([](SurveyService& service) {
        QJsonArray& todos = service.data.todos;
        QJsonObject first = todos[0].toObject();
        QJsonObject table = first["SamplingTableModel"].toObject();
        QJsonArray cells = table["SamplingTableValues"].toArray();
        // One bad value for each of the first three cells: a negative fill count, a negative
        // target, and a target above 2^32. The fourth cell stays as it was.
        const std::pair<const char*, QJsonValue> absurd[] = {
            {"FillCount", -1}, {"Value", "-3"}, {"Value", "5000000000"}};
        for (int i = 0; i < 3; ++i) {
            QJsonObject cell = cells[i].toObject();
            cell[absurd[i].first] = absurd[i].second;
            cells[i] = cell;
        }
        table["SamplingTableValues"] = cells;
        first["SamplingTableModel"] = table;
        todos[0] = first;
        // 2^32 more than the ids of todo 12's form and of todo 13.
        QJsonObject second = todos[1].toObject();
        // Written as a double, which holds whole numbers of this size exactly.
        second["FormId"] = 4294967398.0;
        todos[1] = second;
        QJsonObject third = todos[2].toObject();
        QJsonObject todo = third["Todo"].toObject();
        todo["Id"] = 4294967309.0;
        third["Todo"] = todo;
        todos[2] = third;
        QJsonObject account = service.data.accounts[0].toObject();
        account["TodoIds"] = QJsonArray{11, 12, 4294967309.0, 14};
        service.data.accounts[0] = account;
    });
    signIn();
    EXPECT_THAT(listed(), ElementsAre(11, 14));
    EXPECT_TRUE(log().contains("does not fit 32 bits"));
    for (const ServerRequest& request : server.requests("Feedback/Todo/Form"))
        EXPECT_TRUE(request.body == R"({"todoId":11})" || request.body == R"({"todoId":14})")
            << request.body.constData();
    EXPECT_EQ(server.requests("Feedback/Todo/Acknowledge").at(0).body, "[11,14]");

    const Ref<SamplingTableFormViewModel> table =
        todos()->getTodoFromTodoId(11)->SamplingTableModel;
    // The sound cell has 2 of 6 forms filled, so 4 are left. The spoiled cells count as 0/0 and
    // add nothing to either total.
    EXPECT_EQ(table->leftForms(), 4) << "the one sound cell";
    EXPECT_EQ(table->totalRequiredForms(), 6);
    QStringList texts;
    for (const Ref<SamplingTableValue>& cell : table->SamplingTableValues) {
        texts.push_back(cell->countText());
        // A cell with nothing left to fill must not be offered for selection, which matters most
        // for the three that were reset to zero.
        EXPECT_FALSE(cell->isItFreeToSelect() && cell->leftForms() == 0);
    }
    EXPECT_EQ(texts, QStringList({"0/0", "0/0", "0/0", "2/6"}));
}

TEST_F(TodoManagerTest, AFormWhoseAnswersCannotBeToldApartIsListedButCannotBeFilled) {
    // Each spoils the form of todo 11, whose first question has the options 1 and 2 and whose
    // fifth has sub-questions.
    using Change = std::function<void(QJsonObject & items)>;
    // Applies a change to one question by its index. The arrays and objects are copies, so the
    // changed entry is written back into the array and the array into items.
    const auto question = [](QJsonObject& items, int index,
                             const std::function<void(QJsonObject&)>& change) {
        QJsonArray questions = items["Items"].toArray();
        QJsonObject entry = questions[index].toObject();
        change(entry);
        questions[index] = entry;
        items["Items"] = questions;
    };
    const auto setId = [&](int index, const QJsonValue& id) {
        // Captured by value, because the returned function is called after the parameters of setId
        // are gone.
        return [=](QJsonObject& items) {
            question(items, index, [&](QJsonObject& entry) {
                QJsonObject item = entry["Item"].toObject();
                item["Id"] = id;
                entry["Item"] = item;
            });
        };
    };
    const auto setOption = [&](const char* key, const QJsonValue& value) {
        return [=](QJsonObject& items) {
            question(items, 0, [&](QJsonObject& entry) {
                QJsonArray options = entry["SelectOptions"].toArray();
                // The second option, whose id is 2; giving it the id 1 makes it clash with the
                // first.
                QJsonObject option = options[1].toObject();
                option[key] = value;
                options[1] = option;
                entry["SelectOptions"] = options;
            });
        };
    };
    const auto setChild = [](const char* key, const QJsonValue& value) {
        return [=](QJsonObject& items) {
            QJsonArray children = items["ItemChildren"].toArray();
            QJsonObject child = children[0].toObject();
            child[key] = value;
            children[0] = child;
            items["ItemChildren"] = children;
        };
    };
    // The large numbers are 2^32 or 2^31 plus a small id, so that cutting them to 32 bits could
    // yield a plausible one: the parent id 4294977397 is 2^32 + 10101, which would become the
    // first question's id.
    const std::pair<const char*, Change> cases[] = {
        {"a question id of 2^32 + 301", setId(0, 4294967597.0)},
        {"a question id of 2^31 + 301", setId(0, 2147483949.0)},
        {"a question id of 301.5", setId(0, 301.5)},
        {"two questions with one id", setId(1, 10101)},
        {"a sub-question with a question's id", setChild("Id", 10101)},
        {"a sub-question of a question beyond 32 bits", setChild("ParentId", 4294977397.0)},
        {"an option id of 2^32 + 1", setOption("SelectOptionId", 4294967297.0)},
        {"two options of one question with one id", setOption("SelectOptionId", 1)},
        {"an option that switches off 2^32 + 10102",
         setOption("DisabledFormItemIds", QJsonArray{4294977398.0})},
        {"an option text id of 2^32 + 2",
         [](QJsonObject& items) {
             QJsonArray texts = items["SelectOptions"].toArray();
             QJsonObject text = texts[1].toObject();
             text["Id"] = 4294967298.0;
             texts[1] = text;
             items["SelectOptions"] = texts;
         }},
    };
    launch();
    SampleData whole;
    server.edit([&](SurveyService& service) { whole = service.data; });
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        // The init-capture is there for spoil, a structured binding, which a C++17 lambda cannot
        // capture through a plain [&].
        server.edit([&, &spoil = spoil](SurveyService& service) {
            // Each case starts from the unspoiled data, so a failure can be put down to one
            // change.
            service.data = whole;
            QJsonObject items = service.data.forms[101]["Items"].toObject();
            spoil(items);
            service.data.forms[101]["Items"] = items;
        });
        relaunch();
        signIn();
        EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14));
        EXPECT_FALSE(todos()->canBeFilled(11));
        EXPECT_TRUE(todos()->canBeFilled(12));
        EXPECT_TRUE(log().contains("Todo 11 cannot be filled"));
    }
    server.edit([&](SurveyService& service) { service.data = whole; });
    relaunch();
    // The bar is lifted once the server's form is sound again and has been fetched after a
    // relaunch.
    EXPECT_TRUE(todos()->canBeFilled(11));
}

TEST_F(TodoManagerTest, AStoredFormThatIsNoLongerTheTodosIsAskedForAgain) {
    launch();
    signIn();
    server.edit([](SurveyService& service) {
        service.data.copyForm(101, 555);
        QJsonObject todo = service.data.todos[0].toObject();
        todo["FormId"] = 555;
        service.data.todos[0] = todo;
    });
    server.misbehave({Fault::Offline, "Feedback/Todo/Form"});
    todos()->startUpdating();
    settle();
    EXPECT_THAT(listed(), ElementsAre(12, 13, 14));
    EXPECT_TRUE(log().contains("Todo 11 has form 555, not 101"));

    server.behave();
    passSeconds(600);
    EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14));
    EXPECT_EQ(todos()->getFormFromTodoId(11)->Form->Id, 555);
}

} // namespace

} // namespace tavelin
