#pragma once

#include "content/pages/PageData.h"
#include "survey/callers/FeedbackTodoAcknowledge.h"
#include "survey/callers/FeedbackTodoGetMine.h"
#include "survey/managers/FeedBackEvent.h"
#include "survey/managers/TodoDownloads.h"

#include <set>

namespace tavelin {

/// Keeps the member's todos and their questionnaires up to date, and at hand without a connection.
/// A refresh sends TODOS_READY, a FORM_READY for each form when the list has changed, and
/// ALL_FORMS_READY once each form has come or failed once. From then on only the todos whose form
/// is at hand are listed; a form that comes later sends FORM_READY and ALL_FORMS_READY again. A
/// list that cannot be had sends TODOS_FAILED at each attempt; one that the server refuses or does
/// not give is answered by the stored list and the stored forms, and asked for again behind them,
/// with the growing delay, until the server gives one. So is one that has not come within
/// `listPatience`, however slowly it may be moving: it replaces the stored one when it comes. What
/// it hands out is complete in the sense of UsableRecords.h; unless a copy is promised, it is the
/// cached record itself.
class TodoManager final : public EventDispatcher {
public:
    /// The step by which the retry delay grows, and its ceiling.
    static constexpr qint64 ReloadTimeOut = 5000;
    static constexpr qint64 maxReloadTime = 60'000;
    /// How long the member waits for the list before the stored one stands in for it.
    static constexpr qint64 listPatience = 15'000;

    /// The milliseconds from one refresh to the next; 0 means 10000.
    explicit TodoManager(qint64 TaskReloadTime = 0);

    /// Does nothing while the list is on its way, or while a refresh is under way, unless it waits
    /// to ask for the list again: then it asks at once.
    void startUpdating();
    /// At the member's word: as `startUpdating`, but a list that is late, and that the stored one
    /// already stands in for, is given up and asked for anew.
    void askAgain();
    /// A refresh that this breaks off counts as under way until `clear`.
    void stopUpdating();
    /// Forgets everything; later requests carry the ids of the member who is signed in now.
    void clear();

    /// A deep copy; none before the first list.
    std::optional<RecordList<TodoFormViewModel>> getTodos() const;
    /// A deep copy; none when there is no form.
    std::optional<RecordList<FormFormViewModel>> getForms() const;
    /// One row for each todo of that project, or of all for 0. The page's id is the sample's, "_"
    /// and the filter.
    PageData getTodosPageData(int filterProjectId = 0,
                              const std::optional<PageData>& samplePageData = {}) const;
    /// In the order of their first appearance.
    RecordList<ProjectViewModel> myProjectsList() const;
    /// Whether todos of the last list are left out until their forms come.
    bool awaitsForms() const { return todos_.size() < wholeList_.size(); }
    /// Whether the list at hand stands in for one that the last attempts did not have from the
    /// server: the stored one, or one from earlier in the run.
    bool listIsStale() const { return hasList_ && (retryingBehind_ || listFailing_); }
    /// Whether the server's last list was more than the device takes; the list at hand, if any, is
    /// then the stored one.
    bool listTooLong() const { return listTooLong_; }
    /// When the list at hand came from the server; none when that is not known.
    std::optional<Date> listReceived() const { return listReceived_; }

    Ref<TodoFormViewModel> getTodoFromTodoId(int todoId) const;
    Ref<FormFormViewModel> getFormFromTodoId(int todoId) const;
    Ref<FormFormViewModel> getFormFromFormId(quint32 todoFormId) const;

    /// Whether the todo's form is at hand and its answers can be told apart (UsableRecords.h); a
    /// todo whose form cannot be filled is listed, and is to be passed over.
    bool canBeFilled(int todoId) const;

    /// -1 deselects. So does the id of no todo, which gives false.
    bool selectTodo(int todoId = -1);
    int getSelectedTodoId() const { return selectedTodoId_; }
    Ref<TodoFormViewModel> getSelectedTodo() const { return getTodoFromTodoId(selectedTodoId_); }
    Ref<FormFormViewModel> getSelectedTodosForm() const {
        return getFormFromTodoId(selectedTodoId_);
    }

private:
    void askForList();
    void listIsLate();
    void listArrived();
    void listFailed();
    void retryList();
    /// With the list's delay, grown by a step for each earlier failure of that form in a row.
    void retryForm(RestServiceCaller& loader, int failures);
    void formArrived(const Ref<FormFormViewModel>& form, const Ref<TodoFormViewModel>& todo,
                     bool fromServer);
    void allFormsArrived();
    /// Whether that changed the list.
    bool listReadyTodos();
    void acknowledge();
    void finish(bool isChanged);

    Ref<FeedbackTodoGetMine> service_todos_;
    Ref<FeedbackTodoAcknowledge> service_acknowledge_;
    Ref<TodoDownloads> downloads_;
    RecordList<TodoFormViewModel> todos_;
    /// The usable todos of the last list, whether their forms have come or not.
    RecordList<TodoFormViewModel> wholeList_;
    RecordList<FormFormViewModel> forms_;
    /// The ids of the cached forms that cannot be filled.
    std::set<quint32> unfillable_;
    bool hasList_ = false;
    /// Each form of the last list has come or failed once.
    bool settled_ = false;
    QString lastListReply_;
    std::optional<Date> listReceived_;
    qint64 refreshPeriod_;
    qint64 retryDelay_ = 0;
    Timer refresh_;
    Timer patience_;
    int selectedTodoId_ = -1;
    bool loading_ = false;
    /// The last attempt at the list brought nothing, and another is on its way.
    bool listFailing_ = false;
    /// The stored list stands in for one that the server refused or has not given yet, and the list
    /// is asked for again, or still on its way.
    bool retryingBehind_ = false;
    bool listTooLong_ = false;
};

} // namespace tavelin
