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

void QuestionRecorder::record(int formItemId) {
    next_ = formItemId;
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
    if (running_)
        SoundRecorder::startRecording(limit, true);
}

void QuestionRecorder::completed() {
    if (const std::optional<int> question = std::exchange(running_, std::nullopt)) {
        onRecorded_(*question, SoundRecorder::MP3File());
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
