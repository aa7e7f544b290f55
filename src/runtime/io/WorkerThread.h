#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Errors.h"

#include <QThreadPool>

#include <deque>
#include <functional>
#include <optional>

namespace tavelin {

/// Runs jobs off the event thread, one at a time and in order. A job must not hold or touch an
/// Object or a service. An error that leaves a job is logged, and the job gives no result.
class WorkerThread {
public:
    WorkerThread();
    /// Waits for every job; results that have not been delivered are dropped.
    ~WorkerThread();

    /// Any thread may post.
    void post(std::function<void()> job);

    /// Hands the job's result to `done`, in a later turn of the event thread.
    template <class Job, class Result>
    void run(Job job, Callback<const Result&> done) {
        const auto result = std::make_shared<std::optional<Result>>();
        runThen([result, job = std::move(job)] { result->emplace(job()); },
                [result, done = std::move(done)] {
                    if (*result)
                        done(**result);
                });
    }

    /// Blocks until the jobs given so far have run; their results still come in later turns.
    void waitUntilIdle();

private:
    using Deliveries = std::deque<std::function<void()>>;

    void runThen(std::function<void()> job, std::function<void()> delivery);

    // Deliveries hold call-backs, so they never leave the event thread.
    std::shared_ptr<Deliveries> deliveries_ = std::make_shared<Deliveries>();
    QThreadPool pool_;
};

/// Runs `work` as a turn of the event thread. Any thread may call.
void postToEventThread(std::function<void()> work);

} // namespace tavelin
