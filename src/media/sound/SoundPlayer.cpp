/*
 * Keeps one table of sounds for the whole program and turns calls by number into calls on the
 * matching SoundRow. setUp must come first: it stores the stage that addSound needs and starts the
 * ticker, whose ticks let the rows fade, start and stop over time. Muting works apart from the
 * rows, on the volume of the shared SoundOutput, which both the background handlers and
 * deactiveAll set.
 */
#include "media/sound/SoundPlayer.h"

#include "media/sound/SoundRow.h"
#include "media/sound/URLCorrector.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/core/Timer.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"

#include <QWidget>

namespace tavelin {

namespace {

struct SoundTable : Object {
    void tick() {
        // Listeners may add and remove sounds.
        for (const Ref<SoundRow>& row : std::vector(rows)) {
            // The copy keeps a removed row alive, but it must not be ticked any more. A row added
            // during the pass waits for the next tick.
            if (std::find(rows.begin(), rows.end(), row) != rows.end())
                row->tick(inBackground);
        }
    }

    // Rows with silentONBackGorund fade out and halt on the coming ticks, while the others run on
    // unheard. Without dicativeAllOnBackGround this is not registered, so inBackground stays false
    // and that row option has no effect.
    void deactivated() {
        inBackground = true;
        service<SoundOutput>().setVolume(0);
    }

    void activated() {
        inBackground = false;
        // Coming back to the foreground must not undo deactiveAll, which holds until activateAll.
        if (!muted)
            service<SoundOutput>().setVolume(1);
    }

    void keyDown(KeyboardEvent& event) {
        if (event.keyCode == KeyboardEvent::BACK && !exitPrevented)
            stage->view().close();
    }

    Weak<Stage> stage;
    std::vector<Ref<SoundRow>> rows;
    Timer ticker;
    bool inBackground = false;
    bool muted = false;
    bool exitPrevented = false;
};

// Searches in order of adding and gives null for an unknown number, which the callers that test it
// turn into doing nothing or a neutral value.
Ref<SoundRow> find(quint32 id) {
    for (const Ref<SoundRow>& row : service<SoundTable>().rows) {
        if (row->id() == id)
            return row;
    }
    return nullptr;
}

} // namespace

SoundPlayer::Settings& SoundPlayer::settings() {
    return service<Settings>();
}

SoundEventDispatcher& SoundPlayer::eventsDispatch() {
    return service<SoundEventDispatcher>();
}

void SoundPlayer::setUp(const Ref<Stage>& MyStage, const SoundPlayerOptions& options) {
    auto& table = service<SoundTable>();
    if (table.stage)
        return;
    table.stage = MyStage;
    auto& application = service<Application>();
    if (options.dicativeAllOnBackGround) {
        application.addEventListener(Application::DEACTIVATE, &table, &SoundTable::deactivated);
        application.addEventListener(Application::ACTIVATE, &table, &SoundTable::activated);
    }
    if (options.handleBackBTNOnAndroid)
        application.addEventListener(KeyboardEvent::KEY_DOWN, &table, &SoundTable::keyDown);
    // With the default volSpeed of 0.1 and a tick of 100 ms, a fade over the full range takes
    // about a second.
    table.ticker.startRepeating(timSpeed, {&table, &SoundTable::tick});
}

void SoundPlayer::preventExitHandler() {
    service<SoundTable>().exitPrevented = true;
}

void SoundPlayer::deactiveAll() {
    service<SoundTable>().muted = true;
    service<SoundOutput>().setVolume(0);
}

void SoundPlayer::activateAll() {
    service<SoundTable>().muted = false;
    service<SoundOutput>().setVolume(1);
}

void SoundPlayer::addSound(const QString& TargetURL, quint32 ID, const AddSoundOptions& options) {
    auto& table = service<SoundTable>();
    if (!table.stage) {
        Log::debug("soundPlayer Class , addSound : SetUp this Class First");
        return;
    }
    // The old row goes first, with its events, so that the number does not end up with two rows.
    removeSound(ID);
    table.rows.push_back(
        make<SoundRow>(table.stage.lock(), URLCorrector::correct(TargetURL), ID, options));
}

void SoundPlayer::removeSound(quint32 soundID) {
    if (const auto row = find(soundID)) {
        // Halting sends its events while the row is still in the table, so listeners can still ask
        // about this number. The local reference keeps the row alive past the erase.
        row->pause(true);
        std::erase(service<SoundTable>().rows, row);
    }
}

void SoundPlayer::play(quint32 soundID, const PlayOptions& options) {
    if (const auto row = find(soundID))
        row->play(options);
}

void SoundPlayer::pause(quint32 soundID, bool withOutFadeOut) {
    if (const auto row = find(soundID))
        row->pause(withOutFadeOut);
}

void SoundPlayer::pauseAll() {
    // Walks a copy, since pausing sends events whose listeners may change the table.
    for (const Ref<SoundRow>& row : std::vector(service<SoundTable>().rows))
        row->pause(true);
}

void SoundPlayer::volumeContril(quint32 soundID, double newVolume) {
    if (const auto row = find(soundID))
        row->setTargetVolume(newVolume);
}

void SoundPlayer::stepForward(quint32 soundId, quint32 howMuchMiliseconds) {
    if (const auto row = find(soundId))
        row->step(howMuchMiliseconds);
}

void SoundPlayer::stepBackward(quint32 soundId, quint32 howMuchMiliseconds) {
    // The conversion to double comes before the minus sign: negating the unsigned 10000 would wrap
    // round to 4294957296.
    if (const auto row = find(soundId))
        row->step(-double(howMuchMiliseconds));
}

double SoundPlayer::getVolume(quint32 soundID) {
    const auto row = find(soundID);
    return row ? row->targetVolume() : -1;
}

bool SoundPlayer::getStatuse_pause(quint32 ID) {
    const auto row = find(ID);
    return !row || row->isPaused();
}

double SoundPlayer::getPlayedPrecent(quint32 soundID) {
    const auto row = find(soundID);
    return row ? row->playedFraction() : 0;
}

double SoundPlayer::getMusicTime(quint32 soundID) {
    const auto row = find(soundID);
    return row ? row->length() : 0;
}

double SoundPlayer::getLoadedSoundPrecent(quint32 soundID) {
    const auto row = find(soundID);
    return row ? row->sound()->loadedFraction() : 0;
}

Ref<SoundChannel> SoundPlayer::getSoundChannle(quint32 soundID) {
    const auto row = find(soundID);
    return row ? row->channel() : nullptr;
}

QString SoundPlayer::getMusicTarget(quint32 soundID) {
    const auto row = find(soundID);
    return row ? row->address() : "";
}

void SoundPlayer::getExtractedData(quint32 ID, QByteArray& extractedBytes) {
    const auto row = find(ID);
    // The length in seconds times the rate gives the amount to extract: 2500 ms asks for 2.5 times
    // extractionRate. Until the sound is loaded the length is 0, and so is the request.
    extractedBytes = row->sound()->extract(toUint32(row->length() / 1000 * Sound::extractionRate));
}

} // namespace tavelin
