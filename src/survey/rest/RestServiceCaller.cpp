/*
 * Sends one request at a time to an endpoint and turns what comes back into events on the caller
 * and the shared dispatcher. A start goes through loadParam, which may first deliver the stored
 * reply and then sends; finished tells the server's replies from others, and handle reads them,
 * stores good ones where the options allow and announces the result. Failures and missing replies
 * can fall back to handleStored, which re-enters handle with Origin::Store. The count
 * cancellations_ shows, after listeners have run, whether they cancelled or restarted the request.
 */
#include "survey/rest/RestServiceCaller.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "survey/rest/ErrorEnum.h"
#include "survey/rest/ReplyLimits.h"
#include "survey/rest/RestService.h"
#include "survey/rest/RestServiceSaver.h"

#include <QRegularExpression>

namespace tavelin {

namespace {

// Matches only at the very start, past white space, XML declarations and comments: `<!-- x
// --><html>` is a page, while JSON with `<html>` inside a text is not.
bool isWebPage(const QByteArray& body) {
    static const QRegularExpression opening(
        R"(\A\s*(<\?xml[^>]*>\s*|<!--.*?-->\s*)*<(!doctype\s+html|(html|head|body|title|meta|script|h1)\b))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return opening.match(QString::fromUtf8(body.left(2048))).hasMatch();
}

// An error status still counts as the server's word when its body is a failure envelope; without
// one it is treated as no reply.
bool comesFromTheServer(const HttpReply& reply) {
    // A captive portal answers everything with its page and the status 200.
    return reply.ok() ? !isWebPage(reply.body) : RestFullJSONParser::isFailureEnvelope(reply.body);
}

RestEvent connectionError() {
    return RestEvent(RestEvent::CONNECTION_ERROR, {}, ErrorEnum::ConnectionError);
}

} // namespace

// Members are set in the order of their declaration, so endpoint_ is ready when request_ builds
// its url from it. Before RestService::setUp this raises a TextMessage, through domain.
RestServiceCaller::RestServiceCaller(QString endpoint, Replies replies,
                                     const OfflineOptions& options, HttpMethod method)
    : endpoint_(std::move(endpoint)),
      replies_(replies),
      options_(options),
      offlineDate_(options.maximomOfflineData.value_or(Date::now())),
      request_{.url = RestService::domain() + endpoint_,
               .method = method,
               .headers = {{"api-key", RestService::serviceKey()},
                           {"Content-Type", "application/json"},
                           {"dh-U", RestService::UId()},
                           {"dh-UAuth", RestService::UIdAuth()}},
               .largestReply =
                   replies == Replies::Bytes ? ReplyLimits::files : ReplyLimits::records,
               .deadline = RestService::requestDeadline()} {}

void RestServiceCaller::reLoad(qint64 delay) {
    refuseWhileWaiting();
    cansel();
    retry_.startOnce(delay, {this, [this] { loadParam(); }});
}

void RestServiceCaller::cansel() {
    // Counted even when nothing is under way; as loadParam passes through here, a new start shows
    // in the count too.
    ++cancellations_;
    retry_.stop();
    transfer_.reset();
    awaitsReply_ = false;
}

QString RestServiceCaller::pureData() const {
    if (!lastReply_)
        return {};
    return lastReply_->isEmpty() ? QStringLiteral("") : QString::fromUtf8(*lastReply_);
}

std::optional<Date> RestServiceCaller::storedReplyDate() const {
    return RestServiceSaver::savedAt(endpoint_, request_.body);
}

void RestServiceCaller::changeOfflineDate(const std::optional<Date>& newDate) {
    offlineDate_ = newDate.value_or(Date::now());
}

void RestServiceCaller::loadParam() {
    refuseWhileWaiting();
    // A listener may drop the last reference to this caller while the stored reply is being
    // delivered.
    const Ref<RestServiceCaller> keptAlive = this;
    cansel();
    onUpdateProccess_ = false;
    if (options_.instantOfflineData) {
        if (const std::optional<QByteArray> stored =
                RestServiceSaver::load(endpoint_, request_.body)) {
            // Asked before handle runs, since that may store the reply again with a new date and
            // hide that it was stale.
            const bool stale = RestServiceSaver::isExpired(endpoint_, request_.body, offlineDate_);
            const quint64 before = cancellations_;
            // As a new reply, so that it is stored again and its freshness starts anew.
            handle(*stored, Origin::Server);
            // A listener that cancelled or started anew has taken over, and sending here would
            // override its choice.
            if (!stale || cancellations_ != before)
                return;
            onUpdateProccess_ = true;
        }
    }
    awaitsReply_ = true;
    transfer_ = service<Http>().send(request_, {.finished = {this, &RestServiceCaller::finished}});
}

bool RestServiceCaller::loadStoredParam() {
    refuseWhileWaiting();
    const Ref<RestServiceCaller> keptAlive = this;
    cansel();
    onUpdateProccess_ = false;
    return handleStored();
}

void RestServiceCaller::finished(const HttpReply& reply) {
    // Cleared before any event goes out, so that a listener may start the next request at once
    // without refuseWhileWaiting raising.
    awaitsReply_ = false;
    replyTooLarge_ = reply.tooLarge;
    if (comesFromTheServer(reply))
        return handle(reply.body, Origin::Server);
    if (reply.tooLarge)
        Log::warning("The reply from " + endpoint_ +
                     " is more than this device takes: " + reply.error);
    else
        Log::debug("No reply from " + endpoint_ + ": " +
                   (reply.ok() ? "a web page came instead" : reply.error));
    if (!handleStored())
        announce(connectionError());
}

bool RestServiceCaller::handleStored() {
    if (!options_.offlineDataIsOK)
        return false;
    const std::optional<QByteArray> stored = RestServiceSaver::load(endpoint_, request_.body);
    if (stored)
        handle(*stored, Origin::Store);
    return stored.has_value();
}

void RestServiceCaller::handle(const QByteArray& reply, Origin origin) {
    replacedAFailure_ = origin == Origin::Store;
    const Ref<RestFullJSONParser> envelope = read(reply);
    // Asked only under Origin::Server; the fallback comes back as Origin::Store and passes by, so
    // the two cannot call each other endlessly.
    if (!envelope->error && origin == Origin::Server && !takeIfFits()) {
        // As a reply that was too long to come: the stored one stays, and stands in.
        replyTooLarge_ = true;
        Log::warning("The reply from " + endpoint_ + " holds more than this device takes");
        if (!handleStored())
            announce(connectionError());
        return;
    }
    // True when there was no earlier reply. When a refresh fails and the same stored bytes stand
    // in, it is false, and no second result is announced.
    const bool changed = std::exchange(lastReply_, reply) != reply;
    if constexpr (RestService::debug_show_results)
        Log::debug(endpoint_ + ": " + pureData());
    if (envelope->error)
        return reportFailure(*envelope, origin);

    if (options_.offlineDataIsOK && origin == Origin::Server)
        RestServiceSaver::save(endpoint_, request_.body,
                               replies_ == Replies::Bytes ? QVariant(reply) : QVariant(pureData()));
    if (!onUpdateProccess_)
        announce(RestEvent(RestEvent::SERVER_RESULT));
    else if (changed)
        announce(RestEvent(RestEvent::SERVER_RESULT_UPDATE));
}

void RestServiceCaller::reportFailure(const RestFullJSONParser& envelope, Origin origin) {
    RestEvent failure(RestEvent::SERVER_ERROR, envelope.msgs, envelope.exceptionType);
    if (hasEventListener(RestEvent::SERVER_ERROR))
        return announce(failure);
    const quint64 before = cancellations_;
    RestService::eventDispatcher().dispatchEvent(failure);
    // A failure that signs the member out cancels this request; it must not bring on a retry.
    if (cancellations_ != before)
        return;
    // A stored reply that no longer reads is not tried twice.
    if (origin == Origin::Server && handleStored())
        return;
    announce(connectionError());
}

void RestServiceCaller::refuseWhileWaiting() const {
    // Cut off, a request may reach the server all the same, and its owner would never hear of it.
    if (awaitsReply_)
        throw TextMessage("A request to " + endpoint_ +
                          " is still under way: wait for its end, or cancel it first");
}

void RestServiceCaller::announce(RestEvent event) {
    // The caller's listeners get a copy of their own, before the shared dispatcher gets the event.
    dispatchEvent(RestEvent(event));
    RestService::eventDispatcher().dispatchEvent(event);
}

} // namespace tavelin
