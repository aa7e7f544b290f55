#include "survey/managers/UsableRecords.h"

#include "runtime/core/Log.h"

#include <set>

namespace tavelin {

namespace {

template <class T, class Test>
void keepOnly(RecordList<T>& list, const char* what, Test isUsable) {
    if (const size_t count =
            std::erase_if(list, [&](const Ref<T>& entry) { return !isUsable(*entry); }))
        Log::warning(
            QStringLiteral("Incomplete %1 from the server are left out: %2").arg(what).arg(count));
}

} // namespace

// A record that the reply does not mention at all is there, but blank: its id is 0.

void keepUsableTodos(RecordList<TodoFormViewModel>& todos) {
    keepOnly(todos, "todos", [](const TodoFormViewModel& todo) {
        return todo.Todo && todo.Todo->Id != 0 && todo.FormId != 0 && todo.Project &&
               todo.SamplingTableModel;
    });
    for (const Ref<TodoFormViewModel>& todo : todos) {
        keepOnly(todo->TodoLocationCodes, "location codes",
                 [](const TodoLocationCodeFormViewModel& code) {
                     return code.TodoLocationCode && code.LocationCode;
                 });
    }
}

bool makeUsable(FormFormViewModel& form, const TodoFormViewModel& todo) {
    if (!form.Form || form.Form->Id == 0 || !form.Items) {
        Log::warning(
            QStringLiteral("The form of todo %1 is incomplete and is left out").arg(todo.Todo->Id));
        return false;
    }
    // A stored copy from before the server gave the todo another form.
    if (quint32(form.Form->Id) != todo.FormId) {
        Log::warning(QStringLiteral("Todo %1 has form %2, not %3, and waits for it")
                         .arg(todo.Todo->Id)
                         .arg(todo.FormId)
                         .arg(form.Form->Id));
        return false;
    }
    if (!form.Project)
        form.Project = todo.Project;
    keepOnly(form.Items->Items, "questions",
             [](const FormItemGenerationDataViewModel& question) { return bool(question.Item); });
    return true;
}

namespace {

/// The first id that is 0 or that comes twice, if any.
std::optional<int> badId(const std::vector<int>& ids) {
    std::set<int> seen;
    for (const int id : ids) {
        if (id == 0 || !seen.insert(id).second)
            return id;
    }
    return std::nullopt;
}

QString badIdText(int id) {
    return id == 0 ? QStringLiteral("an id that does not fit")
                   : QStringLiteral("the id %1 twice").arg(id);
}

} // namespace

QString whyItCannotBeFilled(const FormFormViewModel& form) {
    // Answers go by these ids, so two that share one would merge.
    std::vector<int> items;
    for (const Ref<FormItemGenerationDataViewModel>& question : form.Items->Items) {
        items.push_back(question->Item->Id);
        std::vector<int> options;
        for (const Ref<FormItemSelectOptionGenerationDataViewModel>& option :
             question->SelectOptions) {
            options.push_back(option->SelectOptionId);
            if (std::ranges::count(option->DisabledFormItemIds, 0) > 0)
                return QStringLiteral("An option of question %1 switches off a question with an "
                                      "id that does not fit")
                    .arg(question->Item->Id);
        }
        if (const std::optional<int> id = badId(options))
            return QStringLiteral("Question %1 has options with %2")
                .arg(question->Item->Id)
                .arg(badIdText(*id));
    }
    for (const Ref<FormItemViewModel>& child : form.Items->ItemChildren) {
        items.push_back(child->Id);
        if (child->ParentId == 0)
            return QStringLiteral(
                       "Sub-question %1 belongs to a question with an id that does not fit")
                .arg(child->Id);
    }
    if (const std::optional<int> id = badId(items))
        return QStringLiteral("Its questions and sub-questions have %1").arg(badIdText(*id));
    for (const Ref<SelectOptionViewModel>& text : form.Items->SelectOptions) {
        if (text->Id == 0)
            return QStringLiteral("An option text has an id that does not fit");
    }
    return {};
}

} // namespace tavelin
