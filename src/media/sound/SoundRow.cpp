/*
 * Carries out the caller's wishes for one sound and reports what happens as SoundPlayerEvents.
 * play and pause set paused_, and tick brings stopped_ and volume_ into line with it step by step;
 * the options without a fade act at once. position_ holds the place while the sound is stopped,
 * and the channel knows it while it runs. stop and ended both lead to the stopped state, and start
 * is the way out of it.
 */
#include "media/sound/SoundRow.h"

#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"

#include <cmath>

namespace tavelin {

namespace {

/// Not a number counts as 0.
double fraction(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

} // namespace

SoundRow::SoundRow(Weak<EventDispatcher> stage, QString address, quint32 id,
                   const AddSoundOptions& options)
    : stage_(std::move(stage)),
      address_(std::move(address)),
      id_(id),
      options_(options),
      volume_(options.maxVolume),
      targetVolume_(options.maxVolume) {
    sound_ =
        service<SoundOutput>().load(address_, {this, &SoundRow::loaded}, [](const QString& error) {
            Log::warning("Sound error : " + error);
        });
}

void SoundRow::play(const PlayOptions& options) {
    if (options.resetPosition) {
        // Stopping comes before the new position, since stop stores the old one in position_, and
        // before paused_ is cleared, since stop sets it.
        stop(options.doNotStopLastPlayedSound ? Stop::LeaveRunning : Stop::Halt);
        // Until the sound is loaded length_ is 0, so every newPosition then means the beginning.
        position_ = fraction(options.newPosition) * length_;
    }
    paused_ = false;
    endPosition_ = options.endAtPosition;
    if (options.withOutFadeIn)
        start(targetVolume_);
    send(SoundPlayerEvent::PLAYED);
}

void SoundRow::pause(bool withOutFadeOut) {
    paused_ = true;
    if (withOutFadeOut)
        stop();
    send(SoundPlayerEvent::PAUSED);
}

void SoundRow::step(double milliseconds) {
    const double length = std::trunc(length_);
    const double now = std::trunc(length * playedFraction());
    Log::debug("Stepping from " + numberToText(now) + " of " + numberToText(length) + " ms");
    pause(true);
    // Starts even a paused sound, at its target volume and without its former end point. At 195000
    // of 200000 ms, a step of 10000 gives 1.025, which play holds at 1.
    play({.withOutFadeIn = true,
          .resetPosition = true,
          .newPosition = length > 0 ? (now + milliseconds) / length : 0});
}

void SoundRow::setTargetVolume(double volume) {
    targetVolume_ = fraction(volume);
}

void SoundRow::tick(bool inBackground) {
    const double before = volume_;
    const double step = SoundPlayer::settings().volSpeed;
    if (paused_ || (inBackground && options_.silentONBackGorund)) {
        // The halt comes on a tick after the volume has reached 0. In the background it leaves
        // paused_ as it was, so a sound that was playing starts again once the application is
        // active.
        if (before > 0)
            setVolume(std::max(0.0, before - step));
        else
            stop(inBackground ? Stop::HaltForBackground : Stop::Halt);
        return;
    }

    start();
    // Rising lands on the target exactly. Falling may pass it by less than a step, and the next
    // tick brings it back: with a target of 0.5 and a step of 0.1, 0.55 goes to 0.45 and then to
    // 0.5.
    if (before < targetVolume_)
        setVolume(std::min(targetVolume_, before + step));
    else if (before > targetVolume_)
        setVolume(before - step);
    // Looked at once a tick, so the pause can come somewhat after the end point.
    if (endPosition_ != 0 && playedFraction() >= endPosition_) {
        pause(true);
        send(SoundPlayerEvent::WORD_COMPLETED);
    }
}

double SoundRow::playedFraction() const {
    if (length_ == 0)
        return 0;
    if (stopped_)
        return position_ / length_;
    return myChan_ ? myChan_->position() / length_ : 0;
}

void SoundRow::start(double startVolume) {
    if (!stopped_)
        return;
    paused_ = stopped_ = false;
    volume_ = std::min(targetVolume_, startVolume);
    // The callback keeps the number of its own playback. stop raises playback_, so the end of a
    // playback left running is not taken for the end of the current one.
    myChan_ = sound_->play(position_, fraction(volume_), {this, [this, playback = playback_] {
                                                              if (playback == playback_)
                                                                  ended();
                                                          }});
    send(SoundPlayerEvent::PLAYED);
}

void SoundRow::stop(Stop how) {
    if (stopped_)
        return;
    // A stop other than that for the background also ends the wish to play; otherwise the next
    // tick would start the sound again.
    paused_ = paused_ || how != Stop::HaltForBackground;
    stopped_ = true;
    ++playback_;
    if (myChan_) {
        position_ = myChan_->position();
        if (how == Stop::LeaveRunning)
            myChan_ = nullptr;
        else
            myChan_->stop();
    }
    send(SoundPlayerEvent::STOPED);
}

void SoundRow::setVolume(double volume) {
    volume_ = volume;
    if (myChan_)
        myChan_->setVolume(fraction(volume));
}

void SoundRow::loaded() {
    length_ = sound_->length();
    if (!paused_)
        start();
    send(SoundPlayerEvent::LOADED);
}

void SoundRow::ended() {
    // A sound that ends during its fade-out does not loop. Setting paused_ keeps tick from
    // starting it again; for a loop, start clears it and goes on at the present volume, without a
    // fade.
    const bool wasPaused = std::exchange(paused_, true);
    stopped_ = true;
    if (options_.Loop && !wasPaused) {
        position_ = 0;
        start(volume_);
    } else {
        position_ = length_;
        send(SoundPlayerEvent::STOPED);
    }
}

void SoundRow::send(EventType type) const {
    if (const auto stage = stage_.lock())
        stage->dispatchEvent(SoundPlayerEvent(type, id_, options_.callerID));
    SoundPlayer::eventsDispatch().dispatchEvent(SoundPlayerEvent(type, id_, options_.callerID));
}

} // namespace tavelin
