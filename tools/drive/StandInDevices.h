#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Camera.h"
#include "runtime/device/Microphone.h"
#include "runtime/device/Positioning.h"

#include <cmath>
#include <numbers>

// Devices for scripted runs and tests, which must not depend on the hardware of their machine.

namespace tavelin {

/// Hears a steady tone, exactly as many samples of it as the runtime's clock has run.
class ToneMicrophone final : public Microphone {
public:
    static constexpr double pitch = 440;
    static constexpr double level = 0.5;

private:
    static constexpr qint64 batchTime = 100;

    void open(int sampleRate) override {
        // The tone repeats every second, so a long recording costs no more than copying.
        second_.resize(sampleRate);
        for (int i = 0; i < sampleRate; ++i)
            second_[i] = float(level * std::sin(2 * std::numbers::pi * pitch * i / sampleRate));
        start_ = service<Clock>().elapsed();
        sent_ = 0;
        timer_.startRepeating(batchTime, {this, &ToneMicrophone::catchUp});
    }

    void close() override {
        timer_.stop();
        if (hasEventListener(SampleDataEvent::SAMPLE_DATA))
            catchUp();
    }

    void catchUp() {
        const qint64 rate = std::ssize(second_);
        const qint64 due = (service<Clock>().elapsed() - start_) * rate / 1000;
        std::vector<float> batch;
        while (sent_ < due) {
            const qint64 count = std::min(due - sent_, rate - sent_ % rate);
            const auto first = second_.begin() + sent_ % rate;
            batch.insert(batch.end(), first, first + count);
            sent_ += count;
        }
        deliver(std::move(batch));
    }

    Timer timer_;
    std::vector<float> second_;
    qint64 start_ = 0;
    qint64 sent_ = 0;
};

class NoCamera final : public Camera {
    bool isSupported() const override { return false; }
    void takePhotograph(CaptureRequest request) override { fail(request); }
    void recordVideo(CaptureRequest request) override { fail(request); }

    static void fail(const CaptureRequest& request) {
        EventLoop::post(unowned([onFailed = request.onFailed] { onFailed("There is no camera"); }));
    }
};

/// Takes the same picture every time: the file that it was given.
class PictureCamera final : public Camera {
public:
    explicit PictureCamera(QString file) : file_(std::move(file)) {}

private:
    bool isSupported() const override { return true; }
    void takePhotograph(CaptureRequest request) override {
        EventLoop::post(unowned([request, file = file_] { request.onCaptured({.file = file}); }));
    }
    void recordVideo(CaptureRequest request) override { EventLoop::post(request.onCancel); }

    QString file_;
};

/// Reports a position only when it is told to move.
class ManualPositioning final : public Positioning {
public:
    static ManualPositioning& install() {
        return provideService<Positioning>(std::make_unique<ManualPositioning>());
    }

    Ref<PositionSensor> startSensor(Callback<GeoPosition> onUpdate) override {
        auto sensor = make<PositionSensor>(std::move(onUpdate));
        sensor_ = sensor;
        return sensor;
    }

    void moveTo(GeoPosition position) const {
        if (sensor_)
            sensor_->report(position);
    }

private:
    Weak<PositionSensor> sensor_;
};

/// Without a picture, there is no camera.
inline void provideStandInDevices(const QString& picture = {}) {
    provideService<Microphone>(std::make_unique<ToneMicrophone>());
    if (picture.isEmpty())
        provideService<Camera>(std::make_unique<NoCamera>());
    else
        provideService<Camera>(std::make_unique<PictureCamera>(picture));
    ManualPositioning::install();
}

} // namespace tavelin
