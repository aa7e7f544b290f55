#pragma once

#include <QString>

#include <functional>
#include <list>
#include <map>
#include <memory>

namespace tavelin {

/// Qt's client opens at most `perServer` connections to one server, and queues the requests
/// beyond them in their order. It says when a queued request goes out only for some requests, so
/// this keeps the same queue, and tells each request when its turn has come: until then, the
/// server's silence is not its own. Lives in a `std::shared_ptr`; a place may outlive it.
class HttpConnections : public std::enable_shared_from_this<HttpConnections> {
public:
    static constexpr size_t perServer = 6;

    class Place;
    /// `onTurn` is called once, maybe before `join` returns; the request keeps its place until
    /// the place is destroyed.
    [[nodiscard]] Place join(const QString& server, std::function<void()> onTurn);

private:
    struct Request {
        std::function<void()> onTurn;
        bool hasTurn = false;
    };
    using Queue = std::list<Request>;

    void leave(const QString& server, Queue::iterator request);
    void giveTurns(Queue& queue);

    std::map<QString, Queue> queues_;
};

class HttpConnections::Place {
public:
    Place() = default;
    Place(Place&& other) noexcept { *this = std::move(other); }
    Place& operator=(Place&& other) noexcept;
    ~Place() { reset(); }

    void reset();

private:
    friend class HttpConnections;
    Place(std::weak_ptr<HttpConnections> owner, QString server, Queue::iterator request)
        : owner_(std::move(owner)), server_(std::move(server)), request_(request) {}

    std::weak_ptr<HttpConnections> owner_;
    QString server_;
    Queue::iterator request_;
};

} // namespace tavelin
