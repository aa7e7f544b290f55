#pragma once

#include <QString>

namespace tavelin {

/// The file picker's texts in the current language.
class PickerTexts {
public:
    /// Gives the language a Persian text for each id that it lacks, and logs what its file needs.
    static void supplyMissing();
    static QString of(const char* id);
};

} // namespace tavelin
