/*
 * Keeps a list of who waits for which background job and hands each reply to its receiver. A
 * request is registered under a new id, goes to the pool, and comes back through `handleReply`,
 * which finds the receiver by that id. Base64 jobs first write their content to a temporary file
 * and send only its path. The pending list has no lock, so it belongs to the event thread, where
 * the pool also delivers its replies.
 */
#include "foundation/images/WorkerFunctions.h"

#include "foundation/images/BgWorker.h"
#include "foundation/images/WorkerPool.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/io/File.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr qsizetype longestLoggedResult = 299;

// Declared early because `Requests` passes it to its pool.
void handleReply(const QVariantList& reply);

struct Requests {
    struct Pending {
        quint32 id;
        WorkerReceiver receiver;
    };

    quint32 add(const WorkerReceiver& receiver) {
        pending.push_back({lastID, receiver});
        // Returns the number before raising it: the first request has id 0, the next 1. The
        // counter wraps after 2^32 requests.
        return lastID++;
    }

    // Searches from the oldest entry, since new ones are added at the end. The receiver is copied
    // out and its entry erased before anyone calls it, so it can send or withdraw requests itself
    // and cannot be called twice for one.
    template <class Test>
    std::optional<WorkerReceiver> takeFirst(const Test& test) {
        const auto found = std::find_if(pending.begin(), pending.end(), test);
        if (found == pending.end())
            return std::nullopt;
        const WorkerReceiver receiver = found->receiver;
        pending.erase(found);
        return receiver;
    }

    std::vector<Pending> pending;
    quint32 lastID = 0;
    WorkerPool pool{&handleReply};
};

Requests& requests() {
    return service<Requests>();
}

void handleReply(const QVariantList& reply) {
    const quint32 id = reply.value(0).toUInt();
    const QVariantList result = reply.value(1).toList();
    // Only short texts, such as paths and error messages, are logged; a long Base64 result would
    // flood the log.
    if (const QVariant first = result.value(0);
        first.typeId() == QMetaType::QString && first.toString().size() <= longestLoggedResult)
        Log::debug("Worker result : " + first.toString());

    // A withdrawn request still runs to its end, and its reply then finds no receiver here.
    if (const auto receiver = requests().takeFirst([&](const auto& each) { return each.id == id; }))
        (*receiver)(result);
    else
        Log::debug(QStringLiteral("Nobody waits for the worker's reply %1").arg(id));
}

void send(int command, const QVariant& payload, const WorkerReceiver& receiver) {
    // The receiver must be registered before the request leaves: on the event thread all but image
    // jobs reply before the pool's `send` returns.
    requests().pool.send({command, requests().add(receiver), payload});
}

void sendThroughFile(int command, const QByteArray& content, const WorkerReceiver& receiver) {
    const File file = File::createTempFile();
    // The id is taken before the write starts, so `removeFunction` can withdraw the request while
    // the file is still being written.
    const auto written = [command, file, id = requests().add(receiver)](const QString& failure) {
        if (failure.isEmpty())
            return requests().pool.send({command, id, file.nativePath()});
        // No job will run on this file, so it is deleted here, and the failure text reaches the
        // receiver by the same way as a worker's reply.
        file.deleteFile();
        handleReply({id, QVariantList{failure}});
    };
    file.writeAsync(content, unowned(written));
}

} // namespace

void WorkerFunctions::setUp(unsigned TotalWorkers) {
    requests().pool.setUp(TotalWorkers);
}

bool WorkerFunctions::isDebugMode() {
    return !requests().pool.isReady();
}

void WorkerFunctions::createBitmapFromByte(const QVariant& byteOrURLString,
                                           const WorkerReceiver& receiver,
                                           const ImageJobOptions& options) {
    QVariant source = byteOrURLString;
    if (source.typeId() == QMetaType::QString) {
        // The job opens files by native path, so a URL is translated here. Text that gives no file
        // goes on unchanged and is tried as a path; bytes skip this step.
        if (const std::optional<File> file = File::fromAddress(source.toString()))
            source = file->nativePath();
    }
    send(BgWorker::id_byteToBitmap, ImageJob::payload(source, options), receiver);
}

void WorkerFunctions::JSONPars(const QString& str, const WorkerReceiver& receiver) {
    send(BgWorker::id_jsonParser, str, receiver);
}

void WorkerFunctions::base64ToByte(const QString& base64String, const WorkerReceiver& receiver) {
    sendThroughFile(BgWorker::id_base64ToByte, base64String.toUtf8(), receiver);
}

void WorkerFunctions::byteToBase64(const QByteArray& fileByte, const WorkerReceiver& receiver) {
    sendThroughFile(BgWorker::id_byteToBase64, fileByte, receiver);
}

bool WorkerFunctions::removeFunction(const WorkerReceiver& answerFunction) {
    return requests()
        .takeFirst([&](const auto& each) { return each.receiver == answerFunction; })
        .has_value();
}

} // namespace tavelin
