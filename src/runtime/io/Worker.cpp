/*
 * Gives a worker its own job queue and the channels around it. Messages into the worker become
 * jobs on its thread, messages out of it become turns of the event thread, and the main function
 * receives the shared channels by name.
 */
#include "runtime/io/Worker.h"

namespace tavelin {

Worker::Channel Worker::createChannelToWorker() {
    return std::make_shared<MessageChannel>(
        [self = Weak<Worker>(this)](std::function<void()> delivery) {
            if (self)
                self->thread_.post(std::move(delivery));
        });
}

Worker::Channel Worker::createChannelFromWorker() {
    return std::make_shared<MessageChannel>(&postToEventThread);
}

void Worker::setSharedProperty(const QString& name, const Channel& channel) {
    properties_.insert(name, channel);
}

void Worker::start(std::function<void(const SharedProperties&)> main) {
    // The job takes its own copy of the table, so a property set after this point never reaches
    // the worker.
    const auto job = [main = std::move(main), properties = properties_] {
        main(properties);
        return true;
    };
    const auto started = [this] {
        running_ = true;
        dispatchEvent(Event(WORKER_STATE));
    };
    thread_.run(job, Callback<const bool&>(this, started));
}

} // namespace tavelin
