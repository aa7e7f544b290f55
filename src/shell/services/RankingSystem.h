#pragma once

#include <QtGlobal>

namespace tavelin {

/// Counts the time spent in the foreground, over all runs, and then asks for a rating in the store.
class RankingSystem {
public:
    struct Settings {
        /// In milliseconds.
        quint32 requiredDurationTime = 1000 * 60 * 40;
    };
    static Settings& settings();

    /// Raises a TextMessage, with counting under way, when the language lacks the prompt's texts.
    static void start();
    static void showRankQuestion();
};

} // namespace tavelin
