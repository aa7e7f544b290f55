/*
 * Adds up foreground time in one shared Counter and asks for a rating once the required duration
 * is reached. Activation resumes a one-second timer, deactivation stops it and stores the sum, and
 * start loads that sum again in the next run. The answer comes back to the Counter, which either
 * ends the counting for good or begins again from zero. Two stored flags, for a rating given and
 * for a refusal, keep the timer from starting.
 */
#include "shell/services/RankingSystem.h"

#include "content/pages/Contents.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/storage/GlobalStorage.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/core/Timer.h"
#include "runtime/host/Application.h"
#include "widgets/popup/PopMenu1.h"

namespace tavelin {

namespace {

// These name entries in the user's storage: a changed key loses the time counted so far, or brings
// the question back to people who have settled it.
constexpr auto id_whatch_duration = "id_whatch_duration";
constexpr auto id_is_ranked = "id_is_ranked";
constexpr auto id_dont_open_again = "id_dont_open_again";
constexpr quint32 tick = 1000;

QString text(const char* id) {
    return Contents::lang().t[id];
}

/// `texts` are ids with a sample Persian text each.
void requireTexts(const QString& advice,
                  std::initializer_list<std::pair<const char*, const char*>> texts) {
    QString samples;
    bool anyMissing = false;
    // Every sample is collected, even for texts that exist, so the message shows the whole block
    // to paste and not just the first gap.
    for (const auto& [id, sample] : texts) {
        anyMissing |= text(id).isNull();
        samples += QStringLiteral("\n<%1>\n\t<fa>%2</fa>\n</%1>").arg(id, sample);
    }
    if (anyMissing)
        throw TextMessage(advice + samples);
}

struct Counter : Object {
    void resume() {
        // Tested on each resume, since activation calls this as well and would otherwise restart
        // the count after a final answer.
        if (!GlobalStorage::load(id_is_ranked).toBool() &&
            !GlobalStorage::load(id_dont_open_again).toBool())
            timer.startRepeating(tick, {this, &Counter::count});
    }

    void pause() {
        timer.stop();
        // The count reaches storage only here, not on every tick.
        GlobalStorage::save(id_whatch_duration, counted);
    }

    void count() {
        counted += tick;
        // The default of 40 minutes is 2,400,000 ms, or 2400 ticks. The threshold is read on each
        // tick, so a change to the settings takes effect at once.
        if (counted >= RankingSystem::settings().requiredDurationTime) {
            // Stops the timer first, or the question would be raised again a second later. The
            // full count is stored, so if the run ends before an answer, the next one asks after
            // its first tick.
            pause();
            RankingSystem::showRankQuestion();
        }
    }

    void answered(PopMenuEvent& pick) {
        // Answers are told apart by their titles, so the three texts must differ in every
        // language.
        if (pick.buttonTitle == text("dont_remind_me_again")) {
            GlobalStorage::save(id_dont_open_again, true);
            return timer.stop();
        }
        // Set to zero before pause, which stores it; the next question is then a full period away.
        counted = 0;
        pause();
        if (pick.buttonTitle != text("yes"))
            return resume();
        // The first call-back takes up counting again; the second sets the flag that makes resume
        // do nothing from then on.
        DevicePrefrence::rankThisApp({this, &Counter::resume},
                                     [] { GlobalStorage::save(id_is_ranked, true); });
    }

    RankingSystem::Settings settings;
    qint64 counted = 0;
    Timer timer;
};

} // namespace

RankingSystem::Settings& RankingSystem::settings() {
    return service<Counter>().settings;
}

void RankingSystem::start() {
    auto& counter = service<Counter>();
    // Loaded before the timer starts, so that the ticks add to the earlier runs' time.
    counter.counted = GlobalStorage::load(id_whatch_duration).toLongLong();
    counter.resume();
    service<Application>().addEventListener(Application::ACTIVATE, &counter, &Counter::resume);
    service<Application>().addEventListener(Application::DEACTIVATE, &counter, &Counter::pause);

    requireTexts("Add the main languages tags to the language.xml", {{"yes", "بله"}});
    requireTexts("Add the RankinhSystem languages tags to the language.xml",
                 {{"do_you_whant_to_rank", "آیا مایلید به این برنامه امتیاز دهید؟"},
                  {"dont_remind_me_again", "دیگر نپرس"},
                  {"later", "بعداً"}});
}

void RankingSystem::showRankQuestion() {
    const PopButtonData hidden{.title = text("yes"), .buttonFrame = 0};
    const auto shown = [](const char* id) {
        return PopButtonData{.title = text(id), .singleLine = true};
    };
    // The hidden entries part the two rows.
    PopMenu1::popUp(
        {},
        PopMenuContent{.mainTXT = text("do_you_whant_to_rank"),
                       .buttonList = {hidden, hidden, hidden, shown("yes"), shown("later"), hidden,
                                      hidden, hidden, shown("dont_remind_me_again")}},
        {.onButtonSelects = {&service<Counter>(), &Counter::answered}});
}

} // namespace tavelin
