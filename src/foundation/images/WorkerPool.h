#pragma once

#include "runtime/core/Timer.h"
#include "runtime/io/Worker.h"

namespace tavelin {

/// The workers behind WorkerFunctions, and the choice of where a request runs.
class WorkerPool : public Object {
public:
    /// Called on the event thread.
    using ReplyHandler = void (*)(const QVariantList& reply);

    explicit WorkerPool(ReplyHandler onReply) : onReply_(onReply) {}

    /// Only the first call starts anything.
    void setUp(unsigned totalWorkers);
    /// Whether there are workers and all of them run.
    bool isReady() const;
    /// To the next worker, or while the pool is not ready to a handler on the event thread.
    void send(const QVariantList& request);

private:
    struct Member {
        Ref<Worker> worker;
        Worker::Channel requests;
    };

    void start();
    void addWorker();

    ReplyHandler onReply_;
    std::vector<Member> members_;
    unsigned totalWorkers_ = 0;
    unsigned currentWorker_ = 0;
    bool startWorkerCalled_ = false;
    Timer starter_;
};

} // namespace tavelin
