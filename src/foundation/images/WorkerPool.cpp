/*
 * Starts the workers and decides where each request runs. `setUp` leads through the file
 * permission, except on iOS, and a short timer to `start`, which adds the workers if the module
 * file is present. Until all of them run, and whenever one does not, `send` has the job done on
 * the event thread, so callers need not wait for the start. Replies reach the same handler either
 * way.
 */
#include "foundation/images/WorkerPool.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/files/FileManager.h"
#include "foundation/images/BgWorker.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr qint64 startDelay = 100;

// The handler is built in, so the module file only says that this package wants workers.
bool findModule() {
    const File data = File::applicationDirectory().resolvePath("Data");
    if (data.resolvePath("bgWork4.module").exists())
        return true;
    // These names do not enable the workers; a file found under one of them is only reported, not
    // deleted.
    for (const QString older : {"bgWork2.module", "bgWork3.module", "bgWork.module", "bgWork"}) {
        if (data.resolvePath(older).exists())
            Log::debug("Remove the older worker module Data/" + older);
    }
    if (DevicePrefrence::isItPC())
        Log::debug("Add bgWork4.module to the Data folder to run jobs in the background");
    return false;
}

} // namespace

void WorkerPool::setUp(unsigned totalWorkers) {
    // A later call can still change the number as long as `start` has not read it, but it
    // schedules nothing.
    totalWorkers_ = totalWorkers;
    if (std::exchange(startWorkerCalled_, true))
        return;
    const auto schedule = [this] { starter_.startOnce(startDelay, {this, &WorkerPool::start}); };
    if (DevicePrefrence::isIOS())
        schedule();
    else
        FileManager::controlFilePermission({this, schedule}, false);
}

bool WorkerPool::isReady() const {
    const auto runs = [](const Member& member) { return member.worker->isRunning(); };
    // `all_of` is true for an empty list, so without the first test `send` would divide by zero
    // members.
    return !members_.empty() && std::all_of(members_.begin(), members_.end(), runs);
}

void WorkerPool::send(const QVariantList& request) {
    // The counter is raised first, so four workers are used in the order 1, 2, 3, 0. Being
    // unsigned, it wraps to zero and the remainder stays a valid index.
    if (isReady())
        members_[++currentWorker_ % members_.size()].requests->send(request);
    else
        BgWorker(onReply_).handleCommandMessage(request);
}

void WorkerPool::start() {
    // The module is looked for first, so its hints are logged in a debugger runtime too.
    if (!findModule() || DevicePrefrence::isDebuggingMode())
        return;
    while (members_.size() < totalWorkers_)
        addWorker();
}

void WorkerPool::addWorker() {
    const Ref<Worker> worker = make<Worker>();
    worker->addEventListener(Worker::WORKER_STATE, this, [this] {
        if (isReady())
            Log::debug("All workers ready");
    });
    const Worker::Channel requests = worker->createChannelToWorker();
    const Worker::Channel replies = Worker::createChannelFromWorker();
    // Everything is connected before the worker starts, because `BgWorker::workerMain` takes both
    // channels from the shared properties as it begins. The names must be the ones it looks up.
    replies->setReceiver(onReply_);
    worker->setSharedProperty(BgWorker::requestChannelName, requests);
    worker->setSharedProperty(BgWorker::replyChannelName, replies);
    worker->start(&BgWorker::workerMain);
    members_.push_back({worker, requests});
}

} // namespace tavelin
