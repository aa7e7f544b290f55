#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/io/MessageChannel.h"
#include "runtime/io/WorkerThread.h"

#include <QHash>

namespace tavelin {

/// A background thread that shares nothing with the event thread but its channels. Destroying it
/// waits for the message that is being handled.
class Worker : public EventDispatcher {
public:
    /// Sent when the worker has begun to run.
    static constexpr EventType WORKER_STATE = "workerState";

    using Channel = std::shared_ptr<MessageChannel>;
    using SharedProperties = QHash<QString, Channel>;

    Channel createChannelToWorker();
    static Channel createChannelFromWorker();
    /// Call before `start`.
    void setSharedProperty(const QString& name, const Channel& channel);

    /// Runs `main` on the worker, where it sets the receivers of its channels.
    void start(std::function<void(const SharedProperties&)> main);
    bool isRunning() const { return running_; }

private:
    // The thread goes last, so that the messages it has not begun are dropped, not worked off.
    WorkerThread thread_;
    SharedProperties properties_;
    bool running_ = false;
};

} // namespace tavelin
