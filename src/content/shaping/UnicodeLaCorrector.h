#pragma once

#include <QString>

namespace tavelin {

class UnicodeLaCorrector {
public:
    /// Puts the ligature in place of each lam and alef of a shaped line, which is in visual order.
    static QString laCorrection(QString str);
    /// The ligature that a lam form and the final alef form after it make, or zero.
    static char16_t ligatureOf(QChar lam, QChar alef);
};

} // namespace tavelin
