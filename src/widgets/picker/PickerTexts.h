#pragma once

#include <QStringList>

namespace tavelin {

/// The file picker's texts in the current language.
class PickerTexts {
public:
    /// Gives the language a Persian text for each id that it lacks, and logs what its file needs.
    static void supplyMissing();
    static QString of(const char* id);
    /// Joins the pieces so that, in a Persian text, each stays whole and they read from the right.
    static QString join(const QStringList& pieces, QChar separator);
};

} // namespace tavelin
