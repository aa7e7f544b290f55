/*
 * Keeps a list of requests for each server and gives a turn to the first `perServer` of them.
 * `join` appends and `leave` erases, and both then run `giveTurns`, so a seventh request is called
 * once one of the six ahead leaves. A list iterator stays valid while other requests come and go,
 * which lets a Place hold one.
 */
#include "runtime/io/HttpConnections.h"

#include <utility>

namespace tavelin {

HttpConnections::Place HttpConnections::join(const QString& server, std::function<void()> onTurn) {
    Queue& queue = queues_[server];
    const auto request = queue.insert(queue.end(), {std::move(onTurn)});
    Place place(weak_from_this(), server, request);
    giveTurns(queue);
    return place;
}

void HttpConnections::leave(const QString& server, Queue::iterator request) {
    const auto queue = queues_.find(server);
    queue->second.erase(request);
    if (queue->second.empty())
        queues_.erase(queue);
    else
        giveTurns(queue->second);
}

void HttpConnections::giveTurns(Queue& queue) {
    size_t place = 0;
    for (auto request = queue.begin(); request != queue.end() && place < perServer;
         ++request, ++place) {
        // A call-back may make another request, which joins at the end.
        if (!std::exchange(request->hasTurn, true))
            std::exchange(request->onTurn, {})();
    }
}

HttpConnections::Place& HttpConnections::Place::operator=(Place&& other) noexcept {
    if (this != &other) {
        // The request held until now leaves first; otherwise it would go on counting towards
        // `perServer`.
        reset();
        owner_ = std::exchange(other.owner_, {});
        server_ = std::move(other.server_);
        request_ = other.request_;
    }
    return *this;
}

void HttpConnections::Place::reset() {
    if (const std::shared_ptr<HttpConnections> owner = std::exchange(owner_, {}).lock())
        owner->leave(server_, request_);
}

} // namespace tavelin
