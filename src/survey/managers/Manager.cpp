#include "survey/managers/Manager.h"

#include "content/pages/Contents.h"
#include "foundation/device/DevicePrefrence.h"
#include "media/location/MyLocation.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "survey/managers/PositionTracker.h"
#include "survey/rest/RestService.h"

namespace tavelin {

namespace {

struct Hub : Object {
    void loggedIn() {
        todos->clear();
        todos->startUpdating();
        feedbacks->userChanged(users->uniqueId());
        users->updateMessages();
    }

    void loggedOut() { todos->stopUpdating(); }

    void submitted() {
        // Uploads go on after a sign-out; the refresh does not.
        if (users->isLoggedIn())
            todos->startUpdating();
    }

    Ref<UserManager> users;
    Ref<TodoManager> todos;
    Ref<FeedbackManager> feedbacks;
    Ref<PositionTracker> tracker;
};

/// A period that is absent, no number or not above 0 would have requests sent without a pause.
qint64 period(const QString& setting, qint64 fallback) {
    const qint32 milliseconds = toInt32(Contents::config().number(setting).value_or(0));
    return milliseconds > 0 ? milliseconds : fallback;
}

} // namespace

void Manager::setUp(const QString& domain, bool activateLocationTracker) {
    RestService::setUp(domain);
    MyLocation::start({.DebugGPS = DevicePrefrence::isItPC()});

    Hub& hub = service<Hub>();
    hub.tracker = make<PositionTracker>();
    hub.users = make<UserManager>();
    hub.todos = make<TodoManager>(period("refrashRate", 0));
    hub.feedbacks = make<FeedbackManager>(period("feedBackSendResendRate", 60'000));

    hub.feedbacks->addEventListener(FeedBackEvent::FEEDBACKS_SUBMITED, &hub, &Hub::submitted);
    hub.users->addEventListener(UserEvent::LOGGED_IN, &hub, &Hub::loggedIn);
    hub.users->addEventListener(UserEvent::LOGGED_OUT, &hub, &Hub::loggedOut);
    hub.users->isLoggedIn(true);

    if (activateLocationTracker) {
        hub.tracker->follow(hub.users);
        hub.users->isLoggedIn(true);
    }
}

Ref<UserManager> Manager::userManager() {
    return service<Hub>().users;
}

Ref<TodoManager> Manager::todoManager() {
    return service<Hub>().todos;
}

Ref<FeedbackManager> Manager::feedBackManager() {
    return service<Hub>().feedbacks;
}

} // namespace tavelin
