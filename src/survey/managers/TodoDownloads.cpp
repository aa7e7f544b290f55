#include "survey/managers/TodoDownloads.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "survey/managers/UsableRecords.h"

namespace tavelin {

void TodoDownloads::start(const RecordList<TodoFormViewModel>& todos, Forms forms) {
    cancel();
    // All are waited for before the first can come, since a stored one comes at once.
    std::vector<std::pair<Ref<FeedbackTodoForm>, Ref<TodoFormViewModel>>> loaders;
    for (const Ref<TodoFormViewModel>& todo : todos)
        loaders.emplace_back(formLoader(todo), todo);
    const quint64 before = cancellations_;
    for (const auto& [loader, todo] : loaders) {
        if (cancellations_ != before)
            return;
        if (forms != Forms::StoredFirst || !loader->loadStored(todo->Todo->Id))
            loader->load(todo->Todo->Id);
        fetchFile(todo->TodoFileUId());
    }
    if (cancellations_ == before && !unsettled_.empty())
        patience_.startOnce(formPatience, {this, &TodoDownloads::formsAreLate});
}

void TodoDownloads::formsAreLate() {
    // Whatever holds them up, the stored ones stand in, and none keeps the others waiting longer.
    const quint64 before = cancellations_;
    for (const Ref<RestServiceCaller>& loader : std::vector(formLoaders_)) {
        if (cancellations_ != before)
            return;
        const bool waits =
            std::find(unsettled_.begin(), unsettled_.end(), loader.get()) != unsettled_.end();
        if (waits && !(loader->awaitsReply() && loader->standInStored()))
            settled(*loader);
    }
}

void TodoDownloads::cancel() {
    ++cancellations_;
    patience_.stop();
    fileRetry_.stop();
    unsettled_.clear();
    failures_.clear();
    files_.clear();
    retries_.clear();
    for (auto* loaders : {&formLoaders_, &fileLoaders_}) {
        for (const Ref<RestServiceCaller>& loader : std::exchange(*loaders, {}))
            loader->cansel();
    }
}

Ref<FeedbackTodoForm> TodoDownloads::formLoader(const Ref<TodoFormViewModel>& todo) {
    const auto loader = make<FeedbackTodoForm>();
    FeedbackTodoForm* const caller = loader.get();
    loader->addEventListener(RestEvent::SERVER_RESULT, this,
                             [this, caller, todo] { formArrived(*caller, todo); });
    loader->addEventListener(RestEvent::CONNECTION_ERROR, this, [this, caller] {
        failed(*caller);
        settled(*caller);
    });
    formLoaders_.emplace_back(loader);
    unsettled_.push_back(caller);
    return loader;
}

void TodoDownloads::formArrived(FeedbackTodoForm& loader, const Ref<TodoFormViewModel>& todo) {
    const Ref<FormFormViewModel> form = makeUsable(*loader.data, *todo) ? loader.data : nullptr;
    if (form) {
        for (const Ref<FormItemGenerationDataViewModel>& question : form->Items->Items) {
            for (const Ref<BinaryDataLiteViewModel>& file : question->Files)
                fetchFile(file->UId);
        }
    }
    const bool refused = loader.replacedAFailure();
    // The stored form that stands in again and again is news only the first time.
    if (!refused || std::find(unsettled_.begin(), unsettled_.end(), &loader) != unsettled_.end())
        listener_.onForm(form, todo, !refused);
    // The loader is gone already when that call has led to a cancel.
    const auto found = std::find(formLoaders_.begin(), formLoaders_.end(), &loader);
    if (found == formLoaders_.end())
        return;
    // The server refused it, so the stored form serves, and the server is asked again behind it,
    // unless the form is late and still on its way.
    if (refused) {
        if (!loader.awaitsReply())
            failed(loader);
    } else {
        failures_.erase(&loader);
        formLoaders_.erase(found);
    }
    settled(loader);
}

void TodoDownloads::failed(RestServiceCaller& loader) {
    listener_.onFormFailed(loader, ++failures_[&loader]);
}

void TodoDownloads::settled(const RestServiceCaller& loader) {
    if (std::erase(unsettled_, &loader) > 0 && unsettled_.empty()) {
        patience_.stop();
        listener_.onAllForms();
    }
}

void TodoDownloads::fetchFile(const QString& uid) {
    if (uid.isEmpty())
        return;
    files_.push_back(uid);
    fetchFiles();
}

void TodoDownloads::fetchFiles() {
    const quint64 before = cancellations_;
    while (!files_.empty() && fileLoaders_.size() < size_t(filesAtOnce) &&
           cancellations_ == before) {
        const QString uid = files_.front();
        files_.pop_front();
        const auto loader = make<FilesBinaryData>();
        FilesBinaryData* const caller = loader.get();
        loader->addEventListener(RestEvent::SERVER_RESULT, this, [this, caller] {
            std::erase(fileLoaders_, caller);
            fetchFiles();
        });
        loader->addEventListener(RestEvent::CONNECTION_ERROR, this,
                                 [this, caller, uid] { fileFailed(*caller, uid); });
        fileLoaders_.emplace_back(loader);
        loader->load(uid);
    }
}

void TodoDownloads::fileFailed(FilesBinaryData& loader, const QString& uid) {
    std::erase(fileLoaders_, &loader);
    // The same would come again, at the same cost.
    if (!loader.replyTooLarge()) {
        retries_.emplace_back(service<Clock>().elapsed() + fileRetryDelay, uid);
        if (!fileRetry_.isRunning())
            fileRetry_.startOnce(fileRetryDelay, {this, &TodoDownloads::retryFiles});
    }
    fetchFiles();
}

void TodoDownloads::retryFiles() {
    const qint64 now = service<Clock>().elapsed();
    for (const auto& [due, uid] : retries_) {
        if (due <= now)
            files_.push_back(uid);
    }
    std::erase_if(retries_, [now](const auto& retry) { return retry.first <= now; });
    if (!retries_.empty())
        fileRetry_.startOnce(retries_.front().first - now, {this, &TodoDownloads::retryFiles});
    fetchFiles();
}

} // namespace tavelin
