/*
 * Gathers microphone batches in one buffer and, on stop, passes them to the encoder as mono 16-bit
 * sound. Control runs from record through the permission, granted already or answered later, to
 * connect, which makes take the receiver of the batches. Both stop and a fresh record go through
 * discard, which detaches the microphone and empties the buffer.
 */
#include "media/recorder/VoiceCapture.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/io/Permissions.h"

namespace tavelin {

VoiceCapture::VoiceCapture(Ref<IEncoder> encoder, Weak<Microphone> microphone,
                           const Microphone::Settings& settings)
    : encoder_(std::move(encoder)), microphone_(std::move(microphone)), settings_(settings) {
    if (settings_.rateCode == 0)
        settings_.rateCode = Microphone::Settings().rateCode;
}

VoiceCapture::~VoiceCapture() {
    discard();
}

void VoiceCapture::record() {
    discard();
    recording_ = true;
    paused_ = false;
    restartTime();
    if (!microphone_)
        microphone_ = &service<Microphone>();

    auto& permissions = service<Permissions>();
    if (permissions.isGranted(Permission::Microphone)) {
        connect();
        return;
    }
    permissions.addEventListener(PermissionEvent::PERMISSION_STATUS, this, &VoiceCapture::answered);
    permissions.tryRequest(Permission::Microphone);
}

void VoiceCapture::stop() {
    // Stopping hands over the last samples, so we are still listening here.
    if (connected_)
        connected_->stop();
    // Buffer and rate code are read before discard, which clears the buffer and connected_. The
    // rate is that of the running capture, even if settings changed meanwhile.
    QByteArray samples = std::exchange(samples_, {});
    const int rate = Microphone::sampleRateOf(connected_ ? connectedRateCode_ : settings_.rateCode);
    discard();
    output_ = encoder_->encode(std::move(samples), {.channels = 1, .bits = 16, .rate = rate});
    dispatchEvent(Event(Event::COMPLETE));
}

void VoiceCapture::discard() {
    recording_ = false;
    if (const Ref<Microphone> microphone = std::exchange(connected_, nullptr).lock()) {
        // Listeners go first, so that samples handed over by the stop below are not taken.
        microphone->removeEventListeners(this);
        microphone->stop();
    }
    samples_ = {};
}

void VoiceCapture::answered(PermissionEvent& event) {
    // An answer can come after discard, or when a capture is connected already; neither may start
    // the microphone.
    if (recording_ && !connected_ && event.permission == Permission::Microphone &&
        event.status == PermissionStatus::Granted)
        connect();
}

void VoiceCapture::connect() {
    connected_ = microphone_;
    connectedRateCode_ = settings_.rateCode;
    connected_->start(settings_);
    connected_->addEventListener(SampleDataEvent::SAMPLE_DATA, this, &VoiceCapture::take);
    connected_->addEventListener(Microphone::STATUS, this, &VoiceCapture::restartTime);
}

void VoiceCapture::take(SampleDataEvent& batch) {
    if (paused_)
        return;
    // Time spent paused counts too, as pausing does not move timeBase_. A listener may stop or
    // discard during the event, so recording_ is tested after it and the batch is then dropped.
    progress_.time = double(service<Clock>().elapsed() - timeBase_);
    dispatchEvent(progress_);
    if (recording_)
        samples_.append(QByteArrayView(std::as_bytes(batch.samples)));
}

void VoiceCapture::restartTime() {
    timeBase_ = service<Clock>().elapsed();
}

} // namespace tavelin
