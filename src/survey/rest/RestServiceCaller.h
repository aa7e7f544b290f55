#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"
#include "runtime/io/Http.h"
#include "survey/rest/RestEvent.h"
#include "survey/rest/RestFullJSONParser.h"

namespace tavelin {

/// How a caller uses stored replies.
struct OfflineOptions {
    /// Good replies are stored, and answer a request that finds no connection.
    bool offlineDataIsOK = true;
    /// A stored reply is delivered before `load` returns; the server is asked only when it is
    /// stale.
    bool instantOfflineData = false;
    /// What was saved before this is stale; without one, the caller's creation.
    std::optional<Date> maximomOfflineData;
};

/// Sends the requests of one endpoint, one at a time, and reports each as a `RestEvent`. Its
/// headers, the member's ids among them, are those of the moment it was created. Dropping it
/// cancels it.
///
/// Whoever starts a request owns it until its reply, or the want of one, is reported, or until it
/// cancels it by name with `cansel`. A start (`load`, `reLoad`) while a request is under way is a
/// misuse and raises a TextMessage: a timer or call-back that may start one looks at
/// `awaitsReply` first and leaves the request under way to end.
///
/// Unless something listens on the caller for SERVER_ERROR, a failure that the server reports goes
/// to the global dispatcher alone, and is then handled on both as no reply is: by the stored reply
/// where one is kept, else by a CONNECTION_ERROR.
class RestServiceCaller : public EventDispatcher {
public:
    /// Sends the same request again after `delay` milliseconds, in place of a retry that waits.
    void reLoad(qint64 delay = 20'000);
    /// Cuts the request under way and stops a retry that waits; no event follows. The only way to
    /// end a request before its reply.
    void cansel();
    /// The milliseconds that later requests allow the server (`HttpRequest::deadline`); the
    /// setting `requestDeadline` until then.
    void setDeadline(qint64 milliseconds) { request_.deadline = milliseconds; }

    /// Carries the headers of `other`, and so its member's ids, in place of its own.
    void sendAs(const RestServiceCaller& other) { request_.headers = other.request_.headers; }

    /// The last reply, good or bad, from the server or the store; null before the first.
    QString pureData() const;
    /// Whether the last result is the stored reply, delivered in place of a reply that the server
    /// did not give: a failure that it reported, a reply that does not fit, or none at all.
    bool replacedAFailure() const { return replacedAFailure_; }
    /// When the stored reply to the request was saved: when the server last gave it. None when
    /// none is stored.
    std::optional<Date> storedReplyDate() const;
    /// Whether the server's last reply was more than the device takes: too long to come, or, by
    /// `takeIfFits`, holding too much. It is no reply, and the stored one stands in.
    bool replyTooLarge() const { return replyTooLarge_; }
    /// Whether a request is on its way, and its reply, or the want of one, is still to come.
    bool awaitsReply() const { return awaitsReply_; }
    /// Delivers the stored reply as one that stands in for the server's (`replacedAFailure`),
    /// before it returns, and leaves the request under way to go on: what comes of that is
    /// reported as ever. False, with no event, when none is stored.
    bool standInStored() { return handleStored(); }
    /// Without a date, now.
    void changeOfflineDate(const std::optional<Date>& newDate = {});

protected:
    enum class Replies { Text, Bytes };

    RestServiceCaller(QString endpoint, Replies replies, const OfflineOptions& options,
                      HttpMethod method);

    /// Sends the request with the body that it had before, if any. Not while one is under way.
    void loadParam();
    template <class Body>
    void loadParam(const Body& obj) {
        refuseWhileWaiting();
        request_.body = JSONParser::stringifyUtf8(obj);
        loadParam();
    }
    /// Delivers the stored reply to the request with that body as one that stands in for the
    /// server's (`replacedAFailure`), before it returns; nothing is sent. False, with no event,
    /// when none is stored.
    template <class Body>
    bool loadStoredParam(const Body& obj) {
        refuseWhileWaiting();
        request_.body = JSONParser::stringifyUtf8(obj);
        return loadStoredParam();
    }
    bool loadStoredParam();

    /// For an endpoint that stores what it is sent before it answers: once the body is on its way,
    /// the server has the request's deadline to answer, not the silence of a read.
    void sendsUploads() { request_.isUpload = true; }

    /// Reads a reply into the caller's record.
    virtual Ref<RestFullJSONParser> read(const QByteArray& reply) = 0;
    /// Raises the TextMessage of a start while a request is under way.
    void refuseWhileWaiting() const;
    /// Whether the good reply just read from the server is one that the device can take. When it
    /// is not, the record is to be left empty: it is neither stored nor reported, and the stored
    /// reply stands in, as for a reply that did not come.
    virtual bool takeIfFits() { return true; }

private:
    enum class Origin { Server, Store };

    void finished(const HttpReply& reply);
    void handle(const QByteArray& reply, Origin origin);
    void reportFailure(const RestFullJSONParser& envelope, Origin origin);
    /// Whether a stored reply was there to be handled.
    bool handleStored();
    void announce(RestEvent event);

    QString endpoint_;
    Replies replies_;
    OfflineOptions options_;
    Date offlineDate_;
    HttpRequest request_;
    std::unique_ptr<HttpTransfer> transfer_;
    Timer retry_;
    std::optional<QByteArray> lastReply_;
    /// The request refreshes a reply that was delivered from the store.
    bool onUpdateProccess_ = false;
    bool replacedAFailure_ = false;
    bool awaitsReply_ = false;
    bool replyTooLarge_ = false;
    /// Tells whether a listener has cancelled or replaced the request that is being reported.
    quint64 cancellations_ = 0;
};

} // namespace tavelin
