#pragma once

#include <QString>

namespace tavelin {

class UnicodeLaCorrector {
public:
    /// Puts the ligature in place of each lam and alef of a shaped line, which is in visual order,
    /// and drops its no-break spaces.
    static QString laCorrection(QString str);
};

} // namespace tavelin
