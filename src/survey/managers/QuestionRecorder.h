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

    /// First delivers the recording that is running. A recording that `continues` is delivered
    /// with the last one delivered before it, when that was of the same question, in front of it,
    /// as one: the question was left and taken up again, and its earlier part is kept. Any other
    /// recording of the question takes the place of that one.
    void record(int formItemId, bool continues = false);
    /// A running recording has been delivered when this returns.
    void stop();
    /// Lets go of the last delivery, which nothing will continue.
    void forget() { last_.reset(); }

    /// The WAV of `first` and then `second`, which have the same format.
    static QByteArray joined(const QByteArray& first, const QByteArray& second);

private:
    struct Delivered {
        int formItemId;
        QByteArray wave;
    };

    void finishRunning();
    void startNext();
    void completed();
    void failed();

    OnRecorded onRecorded_;
    std::optional<int> running_;
    std::optional<int> next_;
    bool runningContinues_ = false;
    bool nextContinues_ = false;
    /// Held only while a recording may still continue it.
    std::optional<Delivered> last_;
};

} // namespace tavelin
