/*
 * Captures from the default audio input with QAudioSource. open starts the source in the device's
 * own format; whenever data is ready, drain reads it, has it converted for the requested rate and
 * passes it to deliver, which dispatches it. close drains once more before it lets the source go.
 */
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/device/Microphone.h"
#include "runtime/device/SampleConverter.h"

#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

#include <optional>

namespace tavelin {

namespace {

SampleLayout layoutOf(const QAudioFormat& format) {
    using Type = SampleLayout::Type;
    // Whatever is not one of the three integer formats is treated as float.
    const Type type = format.sampleFormat() == QAudioFormat::UInt8   ? Type::UInt8
                      : format.sampleFormat() == QAudioFormat::Int16 ? Type::Int16
                      : format.sampleFormat() == QAudioFormat::Int32 ? Type::Int32
                                                                     : Type::Float;
    return {type, format.channelCount(), format.sampleRate()};
}

class QtMicrophone final : public Microphone {
public:
    ~QtMicrophone() override {
        // Cut off first, so that a state change while the source is being destroyed cannot
        // dispatch from a half-destroyed object.
        stream_ = nullptr;
        if (source_)
            source_->disconnect();
    }

private:
    void open(int sampleRate) override {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        // The device's own format always works; what it merely claims to support may not.
        const QAudioFormat format = device.preferredFormat();
        if (device.isNull() || !format.isValid()) {
            Log::warning("This device has no microphone");
            return;
        }

        converter_.emplace(layoutOf(format), sampleRate);
        source_ = std::make_unique<QAudioSource>(device, format);
        stream_ = source_->start();
        if (!stream_) {
            Log::warning("The microphone cannot be opened");
            return;
        }
        QObject::connect(stream_, &QIODevice::readyRead, source_.get(),
                         [this] { EventLoop::turn([this] { drain(); }); });
        // A stop that was asked for does not get here, as close disconnects before it stops the
        // source.
        QObject::connect(source_.get(), &QAudioSource::stateChanged, source_.get(),
                         [this](QAudio::State state) {
                             if (state != QAudio::StoppedState)
                                 return;
                             Log::warning("The microphone was lost");
                             EventLoop::turn([this] { dispatchEvent(Event(STATUS)); });
                         });
    }

    void close() override {
        // Must come before the source is stopped, since drain reads nothing from a stopped one.
        drain();
        // open may have found no device, and then there is nothing to close.
        if (!source_)
            return;
        source_->disconnect();
        source_->stop();
        stream_ = nullptr;
        // We may be inside one of its signals.
        source_.release()->deleteLater();
    }

    void drain() {
        // Reading from a source that has stopped aborts the process inside PulseAudio.
        if (stream_ && converter_ && source_->state() != QAudio::StoppedState)
            deliver(converter_->convert(stream_->readAll()));
    }

    std::optional<SampleConverter> converter_;
    // Belongs to source_; the QPointer turns null if the stream is deleted along with it.
    QPointer<QIODevice> stream_;
    std::unique_ptr<QAudioSource> source_;
};

} // namespace

std::unique_ptr<Microphone> Microphone::createDefault() {
    return std::make_unique<QtMicrophone>();
}

} // namespace tavelin
