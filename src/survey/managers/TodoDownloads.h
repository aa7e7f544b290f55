#pragma once

#include "survey/callers/FeedbackTodoForm.h"
#include "survey/callers/FilesBinaryData.h"
#include "survey/records/TodoFormViewModel.h"

#include <map>

namespace tavelin {

/// Fetches the forms, maps and question files of a todo list, and asks again for each until it has
/// come. The forms go all at once; the files `filesAtOnce` at a time, since each is held in memory
/// until it is in the offline reply cache, where the screens find them. A file that is more than
/// the device takes is not asked for again until the next `start`.
/// A form that cannot be had holds back no other: once each form has come or failed once, the
/// listener hears so, and the forms that come later follow on their own. A form that the server
/// refuses or does not give is answered by its stored copy, and asked for again behind it; so is
/// one that has not come within `formPatience`, and it replaces its stored copy when it comes.
class TodoDownloads final : public Object {
public:
    struct Listener {
        /// With the todo's form, which is absent when the reply was of no use, and whether it came
        /// from the server rather than standing in, from the store, for a form that it refused.
        Callback<const Ref<FormFormViewModel>&, const Ref<TodoFormViewModel>&, bool> onForm;
        /// Once each form has come or failed at least once; no more than once for each `start`.
        Callback<> onAllForms;
        /// When a form request has failed, with its caller and the number of its failures in a
        /// row, this one included.
        Callback<RestServiceCaller&, int> onFormFailed;
    };

    /// Where the forms come from first.
    enum class Forms {
        FromTheServer,
        /// The stored forms stand in at once, as for forms that the server refused, and the server
        /// is asked behind them: for a list that stands in for the server's, whose forms would
        /// otherwise keep it waiting as long again.
        StoredFirst,
    };

    /// How long a form may keep the others waiting.
    static constexpr qint64 formPatience = 15'000;
    static constexpr qsizetype filesAtOnce = 2;
    static constexpr qint64 fileRetryDelay = 20'000;

    explicit TodoDownloads(Listener listener) : listener_(std::move(listener)) {}

    /// Cancels what was under way.
    void start(const RecordList<TodoFormViewModel>& todos, Forms forms = Forms::FromTheServer);
    void cancel();

private:
    Ref<FeedbackTodoForm> formLoader(const Ref<TodoFormViewModel>& todo);
    void formArrived(FeedbackTodoForm& loader, const Ref<TodoFormViewModel>& todo);
    void fetchFile(const QString& uid);
    void fetchFiles();
    void fileFailed(FilesBinaryData& loader, const QString& uid);
    void retryFiles();
    void settled(const RestServiceCaller& loader);
    void failed(RestServiceCaller& loader);
    void formsAreLate();

    Listener listener_;
    std::vector<Ref<RestServiceCaller>> formLoaders_;
    /// Those that have neither come nor failed yet.
    std::vector<const RestServiceCaller*> unsettled_;
    std::map<const RestServiceCaller*, int> failures_;
    std::vector<Ref<RestServiceCaller>> fileLoaders_;
    /// Files to ask for once a place among `filesAtOnce` is free.
    std::deque<QString> files_;
    /// Failed files, and when each is to be asked for again.
    std::vector<std::pair<qint64, QString>> retries_;
    Timer fileRetry_;
    Timer patience_;
    /// Tells whether a listener has cancelled what `start` is starting.
    quint64 cancellations_ = 0;
};

} // namespace tavelin
