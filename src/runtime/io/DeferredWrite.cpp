/*
 * Folds a burst of requests into one call-back through a single pending flag, which the timer, the
 * application's notices and direct calls all consume.
 */
#include "runtime/io/DeferredWrite.h"

#include "runtime/core/Services.h"
#include "runtime/host/Application.h"

namespace tavelin {

DeferredWrite::DeferredWrite(Callback<> write, const Options& options)
    : write_(std::move(write)), options_(options) {
    auto& application = service<Application>();
    for (const EventType type : {Application::DEACTIVATE, Application::EXITING})
        application.addEventListener(type, this, &DeferredWrite::now, priority);
}

void DeferredWrite::soon() {
    if (std::exchange(pending_, true))
        return;
    if (options_.delay)
        timer_.startOnce(*options_.delay, {this, &DeferredWrite::now});
}

void DeferredWrite::now() {
    // Cleared before the call-back runs, so that a `retryLater` from inside it can set the flag
    // again and keep its timer.
    if (!std::exchange(pending_, false))
        return;
    timer_.stop();
    write_();
}

void DeferredWrite::retryLater() {
    pending_ = true;
    timer_.startOnce(retryDelay, {this, &DeferredWrite::now});
}

void DeferredWrite::cancel() {
    pending_ = false;
    timer_.stop();
}

} // namespace tavelin
