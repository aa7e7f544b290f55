/*
 * Filters the events of the Qt application for a request to open an address, and sends that on as
 * an InvokeEvent. The filter is a service, so repeated calls share one.
 */
#include "runtime/host/InvokeEvent.h"

#include "runtime/core/EventLoop.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

namespace tavelin {

namespace {

class OpenRequests final : public QObject {
public:
    // The Qt application has to exist by now.
    OpenRequests() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FileOpen)
            return false;
        const QString address = static_cast<QFileOpenEvent*>(event)->url().toString();
        EventLoop::turn([&] { service<Application>().dispatchEvent(InvokeEvent({address})); });
        return true;
    }
};

} // namespace

void InvokeEvent::enable() {
    service<OpenRequests>();
}

} // namespace tavelin
