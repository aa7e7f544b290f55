#pragma once

#include "runtime/io/File.h"

namespace tavelin {

/// What the file picker tells the member when something cannot be done: a sentence of the language
/// file, with the system's own words on a second line where the sentence cannot name the reason.
class PickerFailures {
public:
    /// In bytes. A chosen file is held in memory, and several times over while it is uploaded.
    static constexpr qint64 largestFile = 256'000'000;

    /// Empty when the folder can be listed.
    static QString ofListing(const File& folder);
    /// Why the file must not even be opened; empty when nothing speaks against it.
    static QString ofChoosing(const File& file);

    /// `error` is the text of what File raised.
    static QString ofReading(const QString& error);
    static QString ofWriting(const QString& error);

    static QString missingPermission();
    static QString tooManyResults();
};

} // namespace tavelin
