#include "content/shaping/UnicodeLaCorrector.h"

namespace tavelin {

namespace {

constexpr char16_t initialLam = 0xFEDF;
constexpr char16_t medialLam = 0xFEE0;

/// The isolated ligature of lam with a final alef, or zero; its final form is the next code.
char16_t ligatureWith(QChar alef) {
    switch (alef.unicode()) {
    case 0xFE82: return 0xFEF5;
    case 0xFE84: return 0xFEF7;
    case 0xFE88: return 0xFEF9;
    case 0xFE8E: return 0xFEFB;
    default: return 0;
    }
}

} // namespace

QString UnicodeLaCorrector::laCorrection(QString str) {
    QChar* const units = str.data();
    qsizetype kept = 0;
    for (const QChar unit : QStringView(str)) {
        const bool isLam = unit == initialLam || unit == medialLam;
        if (const char16_t ligature = isLam && kept ? ligatureWith(units[kept - 1]) : 0)
            units[kept - 1] = QChar(ligature + (unit == medialLam ? 1 : 0));
        else if (unit != QChar::Nbsp)
            units[kept++] = unit;
    }
    str.truncate(kept);
    return str;
}

} // namespace tavelin
