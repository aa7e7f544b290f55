#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>

#include <optional>

namespace tavelin {

/// Records the microphone for one question after another, as WAV.
class QuestionRecorder final : public Object {
public:
    /// With the question's item id and the recording.
    using OnRecorded = Callback<int, const QByteArray&>;

    /// A recording that reaches this many milliseconds ends there, and is delivered like any other.
    static constexpr qint64 limit = 600'000;

    explicit QuestionRecorder(OnRecorded onRecorded);

    /// First delivers the recording that is running.
    void record(int formItemId);
    /// A running recording has been delivered when this returns.
    void stop();

private:
    void finishRunning();
    void startNext();
    void completed();
    void failed();

    OnRecorded onRecorded_;
    std::optional<int> running_;
    std::optional<int> next_;
};

} // namespace tavelin
