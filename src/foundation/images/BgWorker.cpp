/*
 * Runs one background job per request and sends back its result under the request's id. In a
 * worker, `workerMain` hooks a handler to the request channel and replies go out on the reply
 * channel; on the event thread the handler has a reply function instead. Both ways meet in
 * `carryOut`, which picks the job by its command number through `resultOf`.
 */
#include "foundation/images/BgWorker.h"

#include "foundation/images/Base64.h"
#include "foundation/images/ImageJob.h"
#include "runtime/core/EventLoop.h"
#include "runtime/io/File.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace tavelin {

namespace {

QVariantList parseJson(const QString& text) {
    // Inside a list, because Qt reads no lone number or text.
    QJsonParseError error;
    const QJsonArray values = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error).array();
    if (error.error != QJsonParseError::NoError)
        throw RuntimeError("The text is not JSON: " + error.errorString());
    // The added brackets would let "1, 2" through as two values and an empty text as none, so the
    // count is checked as well.
    if (values.size() != 1)
        throw RuntimeError("The text is not one JSON value");
    return values.toVariantList();
}

QString decodeInPlace(const File& file) {
    // The whole text is in memory before the same path is opened for writing, since opening it
    // empties the file.
    const QByteArray bytes = Base64::DecodeToByte(QString::fromUtf8(file.read()));
    // A temporary file need not last, and `File::write` belongs to the event thread.
    QFile output(file.path());
    // The flush brings out write errors that buffering would hide until after the path was
    // reported as a success.
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
        !output.flush())
        throw RuntimeError(output.errorString());
    return file.nativePath();
}

QString encodeAndDelete(const File& file) {
    QString text = Base64::EncodeByte(file.read());
    // Reached only after a successful read: a read that raises leaves the file in place.
    file.deleteFile();
    return text;
}

QVariantList runOnFile(const QVariant& path, QString (*job)(const File&)) {
    if (path.typeId() != QMetaType::QString)
        return {QVariant::fromValue(nullptr)};
    try {
        return {job(File(path.toString()))};
    } catch (const RuntimeError& error) {
        // The error text takes the place of the job's text, so the receiver gets a list of one
        // entry either way.
        return {error.text()};
    }
}

/// Invalid for an unknown command.
QVariant resultOf(int command, const QVariant& payload) {
    switch (command) {
    case BgWorker::id_jsonParser: return parseJson(payload.toString());
    case BgWorker::id_byteToBitmap: return ImageJob::run(payload.toList());
    case BgWorker::id_base64ToByte: return runOnFile(payload, &decodeInPlace);
    case BgWorker::id_byteToBase64: return runOnFile(payload, &encodeAndDelete);
    default: return {};
    }
}

} // namespace

void BgWorker::workerMain(const Worker::SharedProperties& properties) {
    BgWorker handler;
    handler.replyChannel_ = properties.value(replyChannelName);
    // The receiver keeps its own copy of the handler, because the local one ends with this
    // function. The reply channel must therefore be set before the copy is made.
    properties.value(requestChannelName)->setReceiver([handler](const QVariantList& request) {
        handler.handleCommandMessage(request);
    });
}

// Having no reply channel marks the event thread. There an image job is put off to a later turn,
// with a copy of the handler because the caller's may be a temporary, as it is in
// `WorkerPool::send`.
void BgWorker::handleCommandMessage(const QVariantList& request) const {
    if (!replyChannel_ && request.value(0).toInt() == id_byteToBitmap)
        EventLoop::post(unowned([handler = *this, request] { handler.carryOut(request); }));
    else
        carryOut(request);
}

void BgWorker::carryOut(const QVariantList& request) const {
    // `value` gives an invalid variant for a missing entry, so a short request counts as command
    // 0. An unknown command is answered with the id alone.
    QVariantList reply{request.value(1)};
    if (const QVariant result = resultOf(request.value(0).toInt(), request.value(2));
        result.isValid())
        reply.append(result);
    if (replyFunction_)
        replyFunction_(reply);
    else if (replyChannel_)
        replyChannel_->send(reply);
}

} // namespace tavelin
