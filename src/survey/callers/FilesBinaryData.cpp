/*
 * Sets up the file request with its offline options, whose age limit is computed once for each
 * caller.
 */
#include "survey/callers/FilesBinaryData.h"

#include "content/pages/Contents.h"
#include "runtime/core/Numbers.h"

namespace tavelin {

namespace {

Date freshnessLimit() {
    const double minutes = Contents::config().number("binary_files_cash_minutes").value_or(5);
    // Minutes lose their fraction, and 5 gives a moment 300,000 ms ago.
    return Date(Date::now().time() - qint64(toInt32(minutes)) * 60'000);
}

} // namespace

FilesBinaryData::FilesBinaryData(bool showOfflieFileInstantly)
    : CallerOf("/Files/BinaryData", {},
               {.instantOfflineData = showOfflieFileInstantly,
                .maximomOfflineData = freshnessLimit()}) {}

} // namespace tavelin
