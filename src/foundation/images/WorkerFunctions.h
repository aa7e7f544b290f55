#pragma once

#include "foundation/images/ImageJob.h"
#include "foundation/images/WorkerReceiver.h"

namespace tavelin {

/// Sends jobs to the background workers in rotation, or runs them on the event thread while the
/// workers are not all running. A receiver is called at most once; BgWorker has the results' forms.
class WorkerFunctions {
public:
    /// The workers start 100 ms after the storage permission is held, provided that the application
    /// folder has the worker module and this is no debugger runtime.
    static void setUp(unsigned TotalWorkers = 4);
    /// True while jobs run on the event thread.
    static bool isDebugMode();

    /// `byteOrURLString` is an encoded picture, or a file's path or URL. `receiver` is called in a
    /// later turn; `ImageJob::toImage` makes a picture of its result.
    static void createBitmapFromByte(const QVariant& byteOrURLString,
                                     const WorkerReceiver& receiver,
                                     const ImageJobOptions& options = {});
    static void JSONPars(const QString& str, const WorkerReceiver& receiver);
    /// The receiver gets the path of a temporary file, and owns that file.
    static void base64ToByte(const QString& base64String, const WorkerReceiver& receiver);
    static void byteToBase64(const QByteArray& fileByte, const WorkerReceiver& receiver);

    /// Withdraws that receiver's oldest pending request; false when it has none.
    static bool removeFunction(const WorkerReceiver& answerFunction);
};

} // namespace tavelin
