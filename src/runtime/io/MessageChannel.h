#pragma once

#include <QVariantList>

#include <functional>
#include <memory>

namespace tavelin {

/// Carries lists of values one way between the event thread and a Worker, in order. Neither side
/// sees the other's later changes to a message. Messages on their way go with the channel.
class MessageChannel : public std::enable_shared_from_this<MessageChannel> {
public:
    using Receiver = std::function<void(const QVariantList&)>;
    /// Runs a delivery on the receiving thread.
    using Courier = std::function<void(std::function<void()>)>;

    /// A Worker makes its channels.
    explicit MessageChannel(Courier courier) : courier_(std::move(courier)) {}

    /// For the receiving thread. `receiver` may be destroyed on either thread, so it must not hold
    /// an Object.
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

    void send(const QVariantList& message) {
        courier_([self = weak_from_this(), message] {
            if (const auto channel = self.lock(); channel && channel->receiver_)
                channel->receiver_(message);
        });
    }

private:
    Courier courier_;
    Receiver receiver_;
};

} // namespace tavelin
