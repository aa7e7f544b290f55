#include "survey/managers/TodoManager.h"

#include "survey/managers/UsableRecords.h"

namespace tavelin {

namespace {

constexpr qint64 defaultRefreshPeriod = 10'000;
constexpr qint64 acknowledgementRetryDelay = 60'000;

template <class T, class Test>
Ref<T> firstOf(const RecordList<T>& list, Test test) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Ref<T>& entry) { return test(*entry); });
    return found == list.end() ? nullptr : *found;
}

} // namespace

TodoManager::TodoManager(qint64 TaskReloadTime)
    : downloads_(make<TodoDownloads>(
          TodoDownloads::Listener{.onForm = {this, &TodoManager::formArrived},
                                  .onAllForms = {this, &TodoManager::allFormsArrived},
                                  .onFormFailed = {this, &TodoManager::retryForm}})),
      refreshPeriod_(TaskReloadTime > 0 ? TaskReloadTime : defaultRefreshPeriod) {
    clear();
}

void TodoManager::startUpdating() {
    // A list still on its way answers this wish too, also one that the stored list stands in
    // for: asked for again, it would come from nothing.
    if (service_todos_->awaitsReply())
        return;
    if (std::exchange(loading_, true) && !listFailing_)
        return;
    refresh_.stop();
    askForList();
}

void TodoManager::askAgain() {
    // The member's own wish, and a deliberate cut: a list that the stored one stands in for and
    // that still trickles on is given up for a new try.
    if (service_todos_->awaitsReply() && !loading_)
        service_todos_->cansel();
    startUpdating();
}

void TodoManager::askForList() {
    service_todos_->load();
    patience_.startOnce(listPatience, {this, &TodoManager::listIsLate});
}

void TodoManager::listIsLate() {
    // Whatever holds it up, a slow link or a server that is slow to answer, the member works from
    // the stored list meanwhile.
    if (service_todos_->awaitsReply() && service_todos_->standInStored())
        Log::debug("The todo list is late, and the stored one stands in for it");
}

void TodoManager::stopUpdating() {
    refresh_.stop();
    patience_.stop();
    downloads_->cancel();
    service_todos_->cansel();
}

void TodoManager::clear() {
    if (service_todos_)
        service_todos_->cansel();
    service_acknowledge_ = nullptr;
    patience_.stop();
    downloads_->cancel();
    loading_ = hasList_ = settled_ = listFailing_ = retryingBehind_ = listTooLong_ = false;
    selectedTodoId_ = -1;
    todos_.clear();
    wholeList_.clear();
    forms_.clear();
    unfillable_.clear();
    lastListReply_.clear();
    listReceived_.reset();

    service_todos_ = make<FeedbackTodoGetMine>();
    service_todos_->addEventListener(RestEvent::SERVER_RESULT, this, &TodoManager::listArrived);
    service_todos_->addEventListener(RestEvent::CONNECTION_ERROR, this, &TodoManager::listFailed);
}

std::optional<RecordList<TodoFormViewModel>> TodoManager::getTodos() const {
    return hasList_ ? std::optional(JSONParser::makeCopy(todos_)) : std::nullopt;
}

std::optional<RecordList<FormFormViewModel>> TodoManager::getForms() const {
    return forms_.empty() ? std::nullopt : std::optional(JSONParser::makeCopy(forms_));
}

PageData TodoManager::getTodosPageData(int filterProjectId,
                                       const std::optional<PageData>& samplePageData) const {
    PageData page;
    if (samplePageData)
        page.id = samplePageData->id + u'_' + QString::number(filterProjectId);
    for (const Ref<TodoFormViewModel>& todo : todos_) {
        if (filterProjectId == 0 || todo->Project->Id == filterProjectId)
            page.links1.push_back(todo->creatLink());
    }
    return page;
}

RecordList<ProjectViewModel> TodoManager::myProjectsList() const {
    RecordList<ProjectViewModel> projects;
    for (const Ref<TodoFormViewModel>& todo : todos_) {
        if (!firstOf(projects,
                     [&](const auto& project) { return project.Id == todo->Project->Id; }))
            projects.push_back(todo->Project);
    }
    return projects;
}

Ref<TodoFormViewModel> TodoManager::getTodoFromTodoId(int todoId) const {
    return firstOf(todos_, [&](const auto& todo) { return todo.Todo->Id == todoId; });
}

Ref<FormFormViewModel> TodoManager::getFormFromTodoId(int todoId) const {
    const Ref<TodoFormViewModel> todo = getTodoFromTodoId(todoId);
    return todo ? getFormFromFormId(todo->FormId) : nullptr;
}

Ref<FormFormViewModel> TodoManager::getFormFromFormId(quint32 todoFormId) const {
    return firstOf(forms_, [&](const auto& form) { return quint32(form.Form->Id) == todoFormId; });
}

bool TodoManager::canBeFilled(int todoId) const {
    const Ref<FormFormViewModel> form = getFormFromTodoId(todoId);
    return form && !unfillable_.contains(quint32(form->Form->Id));
}

bool TodoManager::selectTodo(int todoId) {
    selectedTodoId_ = getTodoFromTodoId(todoId) ? todoId : -1;
    return selectedTodoId_ == todoId;
}

void TodoManager::listArrived() {
    listFailing_ = false;
    listTooLong_ = service_todos_->replyTooLarge();
    const bool wasBehind = std::exchange(retryingBehind_, service_todos_->replacedAFailure());
    if (retryingBehind_) {
        // A list that is late but still on its way replaces this one when it comes.
        if (!service_todos_->awaitsReply())
            retryList();
        listReceived_ = service_todos_->storedReplyDate();
    } else {
        patience_.stop();
        retryDelay_ = ReloadTimeOut;
        listReceived_ = Date::now();
    }
    const QString reply = service_todos_->pureData();
    const bool isChanged = std::exchange(lastListReply_, reply) != reply;
    // What is shown already needs no second notice while the server goes on refusing.
    if (wasBehind && retryingBehind_ && !isChanged && !loading_)
        return;
    if (isChanged) {
        loading_ = true;
        todos_ = JSONParser::makeCopy(service_todos_->data);
        keepUsableTodos(todos_);
        wholeList_ = todos_;
        hasList_ = true;
        settled_ = false;
    }
    dispatchEvent(FeedBackEvent(FeedBackEvent::TODOS_READY, isChanged));
    if (isChanged)
        downloads_->start(todos_, retryingBehind_ ? TodoDownloads::Forms::StoredFirst
                                                  : TodoDownloads::Forms::FromTheServer);
    if (!isChanged || todos_.empty())
        finish(isChanged);
}

void TodoManager::listFailed() {
    listFailing_ = true;
    listTooLong_ = service_todos_->replyTooLarge();
    // A stored list that does not read, standing in for one that is late: the late one goes on.
    if (!service_todos_->awaitsReply())
        retryList();
    dispatchEvent(FeedBackEvent(FeedBackEvent::TODOS_FAILED, false));
}

void TodoManager::retryList() {
    patience_.stop();
    // The same list would come again, at the same cost to the line and the device.
    if (listTooLong_)
        retryDelay_ = maxReloadTime;
    service_todos_->reLoad(retryDelay_);
    retryDelay_ = std::min(retryDelay_ + ReloadTimeOut, maxReloadTime);
}

void TodoManager::retryForm(RestServiceCaller& loader, int failures) {
    if (loader.awaitsReply())
        return;
    // A whole form again every few seconds would take all of a slow line.
    loader.reLoad(std::min(retryDelay_ + ReloadTimeOut * (failures - 1), maxReloadTime));
}

void TodoManager::formArrived(const Ref<FormFormViewModel>& form,
                              const Ref<TodoFormViewModel>& todo, bool fromServer) {
    if (fromServer)
        retryDelay_ = ReloadTimeOut;
    if (!form) {
        // The next refresh asks for the form again, even if the list is the same.
        lastListReply_.clear();
        return;
    }
    const quint32 formId = quint32(form->Form->Id);
    std::erase(forms_, getFormFromFormId(formId));
    forms_.push_back(form);
    if (const QString why = whyItCannotBeFilled(*form); why.isEmpty()) {
        unfillable_.erase(formId);
    } else {
        unfillable_.insert(formId);
        Log::warning(QStringLiteral("Todo %1 cannot be filled, and is passed over: %2")
                         .arg(todo->Todo->Id)
                         .arg(why));
    }
    dispatchEvent(FeedBackEvent(FeedBackEvent::FORM_READY, true, form->Form->Id));
    if (settled_ && listReadyTodos()) {
        acknowledge();
        dispatchEvent(FeedBackEvent(FeedBackEvent::ALL_FORMS_READY, true));
    }
}

void TodoManager::allFormsArrived() {
    settled_ = true;
    listReadyTodos();
    if (!todos_.empty())
        acknowledge();
    finish(true);
}

bool TodoManager::listReadyTodos() {
    RecordList<TodoFormViewModel> ready;
    std::copy_if(wholeList_.begin(), wholeList_.end(), std::back_inserter(ready),
                 [this](const Ref<TodoFormViewModel>& todo) {
                     return getFormFromFormId(todo->FormId) != nullptr;
                 });
    if (ready.size() < wholeList_.size())
        Log::debug(
            QStringLiteral("%1 todos wait for their forms").arg(wholeList_.size() - ready.size()));
    const RecordList<TodoFormViewModel> before = std::exchange(todos_, std::move(ready));
    return before != todos_;
}

void TodoManager::acknowledge() {
    // The todos of a newer list take the place of those still being acknowledged.
    if (service_acknowledge_)
        service_acknowledge_->cansel();
    service_acknowledge_ = make<FeedbackTodoAcknowledge>();
    service_acknowledge_->addEventListener(RestEvent::SERVER_RESULT, this,
                                           [] { Log::debug("The todos are acknowledged"); });
    service_acknowledge_->addEventListener(
        RestEvent::SERVER_ERROR, this, [](const RestEvent& failure) {
            Log::debug(
                QStringLiteral("The acknowledgement failed with code %1").arg(failure.errorCode));
        });
    service_acknowledge_->addEventListener(RestEvent::CONNECTION_ERROR, this, [this] {
        service_acknowledge_->reLoad(acknowledgementRetryDelay);
    });

    std::vector<int> ids;
    for (const Ref<TodoFormViewModel>& todo : todos_)
        ids.push_back(todo->Todo->Id);
    service_acknowledge_->load(ids);
}

void TodoManager::finish(bool isChanged) {
    loading_ = false;
    // Before the notice, so that a listener that fails cannot end the refreshing.
    refresh_.startOnce(refreshPeriod_, {this, &TodoManager::startUpdating});
    dispatchEvent(FeedBackEvent(FeedBackEvent::ALL_FORMS_READY, isChanged));
}

} // namespace tavelin
