#pragma once

#include "runtime/io/Worker.h"

namespace tavelin {

/// Carries out background jobs: one in every worker, and one on the event thread while the workers
/// do not run. A request is [command, request id, payload] and its reply [request id, result list].
class BgWorker {
public:
    /// JSON text to [the value]. Text that is not JSON raises a RuntimeError and gets no reply.
    static constexpr int id_jsonParser = 1;
    /// See ImageJob.
    static constexpr int id_byteToBitmap = 2;
    /// The path of a file of Base64 text to [that path], the file now holding the bytes.
    static constexpr int id_base64ToByte = 3;
    /// The path of a file to [its Base64 text]; the file is deleted.
    static constexpr int id_byteToBase64 = 4;

    static constexpr const char* requestChannelName = "senderChannel_fromMainProject";
    static constexpr const char* replyChannelName = "receiverChannel_fromMainProject";

    /// For the event thread, where an image job replies in a later turn and any other at once.
    explicit BgWorker(MessageChannel::Receiver debuggerReceverFunction = nullptr)
        : replyFunction_(std::move(debuggerReceverFunction)) {}
    /// What a worker runs: serves its request channel from then on.
    static void workerMain(const Worker::SharedProperties& properties);

    void handleCommandMessage(const QVariantList& request) const;

private:
    void carryOut(const QVariantList& request) const;

    MessageChannel::Receiver replyFunction_;
    Worker::Channel replyChannel_;
};

} // namespace tavelin
