#include "shell/root/PageGuard.h"

#include "content/navigation/History.h"
#include "runtime/display/Stage.h"

namespace tavelin {

namespace {

/// The history can undo its last back step for as long as nothing was pushed, so it cannot tell
/// whether that step belongs to this request or led to the guarding page.
bool mayBeBackStep(const AppEvent& request) {
    const auto* link = dynamic_cast<const AppEventContent*>(&request);
    return link && link->SkipHistory && !AppEvent::isRefereshEvent(link);
}

} // namespace

void PageGuard::raise(const PageControllEvent& event) {
    preventorFunction_ = event.permitionReceiver;
    preventorPage_ = event.preventerPage;
}

bool PageGuard::isUp() const {
    return preventorFunction_ && preventorPage_ && preventorPage_->stage();
}

bool PageGuard::holds(AppEvent& request) {
    if (!isUp()) {
        *this = {};
        return false;
    }
    preventedEvent_ = request.keep();
    // Before the page is asked, since it may answer at once.
    prventedPageWasLastPage_ = mayBeBackStep(request) && History::undoLastPageHisotry();
    preventorFunction_(request);
    return true;
}

std::shared_ptr<AppEvent> PageGuard::release() {
    const PageGuard ended = std::exchange(*this, {});
    if (ended.prventedPageWasLastPage_)
        History::lastPage();
    return ended.preventedEvent_;
}

} // namespace tavelin
