#pragma once

#include "survey/callers/FeedbackTodoForm.h"
#include "survey/callers/FilesBinaryData.h"
#include "survey/records/TodoFormViewModel.h"

namespace tavelin {

/// Fetches the forms, maps and question files of a todo list, all at once, and asks again for each
/// until it has come. The files go only into the offline reply cache, where the screens find them.
class TodoDownloads final : public Object {
public:
    struct Listener {
        /// With the todo's form, which is absent when the reply was of no use.
        Callback<const Ref<FormFormViewModel>&, const Ref<TodoFormViewModel>&> onForm;
        /// After the last `onForm`.
        Callback<> onAllForms;
        /// When a form request has failed, with its caller.
        Callback<RestServiceCaller&> onFormFailed;
    };

    explicit TodoDownloads(Listener listener) : listener_(std::move(listener)) {}

    /// Cancels what was under way.
    void start(const RecordList<TodoFormViewModel>& todos);
    void cancel();

private:
    void fetchForm(const Ref<TodoFormViewModel>& todo);
    void formArrived(FeedbackTodoForm& loader, const Ref<TodoFormViewModel>& todo);
    void fetchFile(const QString& uid);

    Listener listener_;
    std::vector<Ref<RestServiceCaller>> formLoaders_;
    std::vector<Ref<RestServiceCaller>> fileLoaders_;
};

} // namespace tavelin
