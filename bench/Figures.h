#pragma once

#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

// A benchmark is a test case that measures and reports; it fails only when the work it measures
// goes wrong, never on a figure. `benchmark::DoNotOptimize` keeps a result from being optimised
// away.

namespace tavelin {

/// Milliseconds of the fastest of `runs` runs: the one that the machine's other work disturbed
/// least.
template <class Work>
double bestOf(int runs, Work work) {
    double best = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double taken = double(timer.nsecsElapsed()) / 1e6;
        best = run == 0 ? taken : std::min(best, taken);
    }
    return best;
}

namespace detail {

inline void printRow(const QString& figure, const QString& measured, const QString& reference,
                     const QString& target, bool met) {
    std::printf("figure\t%s\t%s\t%s\t%s\t%s\n", qUtf8Printable(figure), qUtf8Printable(measured),
                qUtf8Printable(reference), qUtf8Printable(target), met ? "met" : "MISSED");
}

inline QString amount(double value, const QString& unit) {
    return QString::number(value, 'f', value < 100 ? 2 : 0) + u' ' + unit;
}

} // namespace detail

/// A row of the table that scripts/bench prints: `value` should be at most `limit`.
inline void reportLimit(const QString& figure, double value, double limit, const QString& unit) {
    detail::printRow(figure, detail::amount(value, unit), "-",
                     QStringLiteral("<= %1 %2").arg(limit).arg(unit), value <= limit);
}

/// A row of the table: `value` should be at least `minimum`.
inline void reportAtLeast(const QString& figure, double value, double minimum,
                          const QString& unit) {
    detail::printRow(figure, detail::amount(value, unit), "-",
                     QStringLiteral(">= %1 %2").arg(minimum).arg(unit), value >= minimum);
}

/// A row whose `value` should be at most `limit` times the `reference` measured in the same run.
inline void reportRatio(const QString& figure, double value, const QString& referenceName,
                        double reference, double limit, const QString& unit = "ms") {
    const double ratio = value / reference;
    detail::printRow(figure, detail::amount(value, unit) + QString::asprintf(" (%.2fx)", ratio),
                     referenceName + ": " + detail::amount(reference, unit),
                     QStringLiteral("<= %1x").arg(limit), ratio <= limit);
}

} // namespace tavelin
