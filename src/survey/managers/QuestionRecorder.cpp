#include "survey/managers/QuestionRecorder.h"

#include "media/recorder/SoundRecorder.h"
#include "runtime/core/Log.h"

namespace tavelin {

QuestionRecorder::QuestionRecorder(OnRecorded onRecorded) : onRecorded_(std::move(onRecorded)) {
    SoundRecorder::dispatcher().addEventListener(SoundRecorder::COMPLETE, this,
                                                 &QuestionRecorder::completed);
    SoundRecorder::dispatcher().addEventListener(SoundRecorder::ERROR, this,
                                                 &QuestionRecorder::failed);
}

namespace {

/// The canonical header of a PCM WAV, which the recorder writes.
constexpr qsizetype headerSize = 44;

void putSize(QByteArray& wave, qsizetype at, qsizetype size) {
    const auto value = quint32(size);
    for (int i = 0; i < 4; ++i)
        wave[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray QuestionRecorder::joined(const QByteArray& first, const QByteArray& second) {
    if (first.size() < headerSize)
        return second;
    if (second.size() < headerSize)
        return first;
    QByteArray wave = first + second.mid(headerSize);
    putSize(wave, 4, wave.size() - 8);
    putSize(wave, 40, wave.size() - headerSize);
    return wave;
}

void QuestionRecorder::record(int formItemId, bool continues) {
    next_ = formItemId;
    nextContinues_ = continues;
    if (running_ && SoundRecorder::isRecording())
        finishRunning();
    else
        startNext();
}

void QuestionRecorder::stop() {
    next_.reset();
    finishRunning();
}

void QuestionRecorder::finishRunning() {
    if (running_ && SoundRecorder::isRecording() && !SoundRecorder::isOnSavingProccess())
        SoundRecorder::stopRecording();
}

void QuestionRecorder::startNext() {
    running_ = std::exchange(next_, std::nullopt);
    runningContinues_ = std::exchange(nextContinues_, false);
    if (!running_)
        return;
    if (!runningContinues_)
        last_.reset();
    SoundRecorder::startRecording(limit, true);
}

void QuestionRecorder::completed() {
    if (const std::optional<int> question = std::exchange(running_, std::nullopt)) {
        QByteArray wave = SoundRecorder::MP3File();
        if (runningContinues_ && last_ && last_->formItemId == *question)
            wave = joined(last_->wave, wave);
        last_ = Delivered{*question, wave};
        onRecorded_(*question, wave);
        startNext();
    }
}

void QuestionRecorder::failed() {
    if (running_) {
        Log::warning(QStringLiteral("The recording of question %1 has failed").arg(*running_));
        startNext();
    }
}

} // namespace tavelin
