#pragma once

#include "media/sound/SoundPlayer.h"

namespace tavelin {

/// One sound of the SoundPlayer's table: the caller's wishes, and the playback that follows them.
class SoundRow final : public Object {
public:
    SoundRow(Weak<EventDispatcher> stage, QString address, quint32 id,
             const AddSoundOptions& options);

    void play(const PlayOptions& options);
    void pause(bool withOutFadeOut);
    void step(double milliseconds);
    void setTargetVolume(double volume);
    void tick(bool inBackground);

    quint32 id() const { return id_; }
    const QString& address() const { return address_; }
    const Ref<Sound>& sound() const { return sound_; }
    /// Empty until the first start, and when the platform gave no playback.
    const Ref<SoundChannel>& channel() const { return myChan_; }
    bool isPaused() const { return paused_; }
    double targetVolume() const { return targetVolume_; }
    double length() const { return length_; }
    double playedFraction() const;

private:
    enum class Stop { Halt, HaltForBackground, LeaveRunning };

    void start(double startVolume = 0);
    void stop(Stop how = Stop::Halt);
    void setVolume(double volume);
    void loaded();
    void ended();
    void send(EventType type) const;

    Weak<EventDispatcher> stage_;
    QString address_;
    quint32 id_;
    AddSoundOptions options_;
    Ref<Sound> sound_;
    Ref<SoundChannel> myChan_;
    /// Tells the end of the playback that the row follows from that of one it left running.
    int playback_ = 0;
    double volume_;
    double targetVolume_;
    bool paused_ = true;
    bool stopped_ = true;
    double position_ = 0;
    double endPosition_ = 0;
    double length_ = 0;
};

} // namespace tavelin
