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
    /// A folder's path, to stand on a line of its own. Without Persian names it reads from the
    /// left even in a Persian paragraph, its first separator at its left; with them it reads from
    /// the right, as `join` has it.
    static QString path(const QString& nativePath);
};

} // namespace tavelin
