/*
 * Runs jobs one after another on a pool of one thread and brings results back as turns of the
 * event thread. A job with a result is queued as two entries: the job, then a notice to hand over
 * the next waiting delivery.
 */
#include "runtime/io/WorkerThread.h"

#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"

#include <QCoreApplication>

namespace tavelin {

WorkerThread::WorkerThread() {
    pool_.setMaxThreadCount(1);
}

WorkerThread::~WorkerThread() {
    waitUntilIdle();
}

void WorkerThread::post(std::function<void()> job) {
    pool_.start([job = std::move(job)] {
        try {
            job();
        } catch (const std::exception& error) {
            Log::error(QString::fromUtf8(error.what()));
        }
    });
}

void WorkerThread::waitUntilIdle() {
    pool_.waitForDone();
}

void WorkerThread::runThen(std::function<void()> job, std::function<void()> delivery) {
    deliveries_->push_back(std::move(delivery));
    post(std::move(job));
    // A separate entry, so the notice goes out even when the job throws and the deque stays in
    // step with the jobs.
    post([waiting = std::weak_ptr(deliveries_)] {
        postToEventThread([waiting] {
            if (const auto deliveries = waiting.lock()) {
                // Taken off the deque before the call, since a delivery may start another job.
                const std::function<void()> next = std::move(deliveries->front());
                deliveries->pop_front();
                next();
            }
        });
    });
}

void postToEventThread(std::function<void()> work) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [work = std::move(work)] { EventLoop::turn(work); },
        Qt::QueuedConnection);
}

} // namespace tavelin
