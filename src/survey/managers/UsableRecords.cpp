#include "survey/managers/UsableRecords.h"

#include "runtime/core/Log.h"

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
    keepOnly(form.Items->Items, "questions", [](const FormItemGenerationDataViewModel& question) {
        return question.Item && question.Item->Id != 0;
    });
    return true;
}

} // namespace tavelin
