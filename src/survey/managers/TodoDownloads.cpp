#include "survey/managers/TodoDownloads.h"

#include "survey/managers/UsableRecords.h"

namespace tavelin {

namespace {

constexpr qint64 fileRetryDelay = 20'000;

} // namespace

void TodoDownloads::start(const RecordList<TodoFormViewModel>& todos) {
    cancel();
    for (const Ref<TodoFormViewModel>& todo : todos) {
        fetchForm(todo);
        fetchFile(todo->TodoFileUId());
    }
}

void TodoDownloads::cancel() {
    unsettled_.clear();
    for (auto* loaders : {&formLoaders_, &fileLoaders_}) {
        for (const Ref<RestServiceCaller>& loader : std::exchange(*loaders, {}))
            loader->cansel();
    }
}

void TodoDownloads::fetchForm(const Ref<TodoFormViewModel>& todo) {
    const auto loader = make<FeedbackTodoForm>();
    FeedbackTodoForm* const caller = loader.get();
    loader->addEventListener(RestEvent::SERVER_RESULT, this,
                             [this, caller, todo] { formArrived(*caller, todo); });
    loader->addEventListener(RestEvent::CONNECTION_ERROR, this, [this, caller] {
        listener_.onFormFailed(*caller);
        settled(*caller);
    });
    formLoaders_.emplace_back(loader);
    unsettled_.push_back(caller);
    loader->load(todo->Todo->Id);
}

void TodoDownloads::formArrived(FeedbackTodoForm& loader, const Ref<TodoFormViewModel>& todo) {
    const Ref<FormFormViewModel> form = makeUsable(*loader.data, *todo) ? loader.data : nullptr;
    if (form) {
        for (const Ref<FormItemGenerationDataViewModel>& question : form->Items->Items) {
            for (const Ref<BinaryDataLiteViewModel>& file : question->Files)
                fetchFile(file->UId);
        }
    }
    listener_.onForm(form, todo);
    // The loader is gone already when that call has led to a cancel.
    if (std::erase(formLoaders_, &loader) > 0)
        settled(loader);
}

void TodoDownloads::settled(const RestServiceCaller& loader) {
    if (std::erase(unsettled_, &loader) > 0 && unsettled_.empty())
        listener_.onAllForms();
}

void TodoDownloads::fetchFile(const QString& uid) {
    if (uid.isEmpty())
        return;
    const auto loader = make<FilesBinaryData>();
    FilesBinaryData* const caller = loader.get();
    loader->addEventListener(RestEvent::SERVER_RESULT, this,
                             [this, caller] { std::erase(fileLoaders_, caller); });
    loader->addEventListener(RestEvent::CONNECTION_ERROR, this,
                             [caller] { caller->reLoad(fileRetryDelay); });
    fileLoaders_.emplace_back(loader);
    loader->load(uid);
}

} // namespace tavelin
