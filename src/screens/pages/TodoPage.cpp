#include "screens/pages/TodoPage.h"

#include "content/language/Language.h"
#include "content/navigation/AppEventContent.h"
#include "content/pages/Contents.h"
#include "runtime/art/ArtLibrary.h"
#include "survey/managers/Manager.h"
#include "widgets/popup/Hints.h"

namespace tavelin {

Ref<TodoFormViewModel> TodoPage::selectedTodo() {
    // Fetched anew on each call, so callers must test the result every time.
    Ref<TodoFormViewModel> todo = Manager::todoManager()->getSelectedTodo();
    if (!todo) {
        removeChildren();
        addChild(ArtLibrary::create<MovieClip>("TodoGoneNotice"));
    }
    return todo;
}

void TodoPage::startForm(bool itIsReal, const LinkData& link) {
    const Ref<TodoFormViewModel> todo = selectedTodo();
    if (!todo)
        return;
    if (!Manager::todoManager()->getSelectedTodosForm())
        return Hints::show(Contents::lang().t["no_questions_loaded_yet"]);
    // The feedback is started before the page change, because QuestionsPage asks in setUp()
    // whether the last form is real.
    Manager::feedBackManager()->StartFeedback(todo, itIsReal);
    dispatchEvent(AppEventContent(link));
}

} // namespace tavelin
