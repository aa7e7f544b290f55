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

char16_t UnicodeLaCorrector::ligatureOf(QChar lam, QChar alef) {
    const char16_t ligature = lam == initialLam || lam == medialLam ? ligatureWith(alef) : 0;
    return ligature && lam == medialLam ? ligature + 1 : ligature;
}

QString UnicodeLaCorrector::laCorrection(QString str) {
    QChar* const units = str.data();
    qsizetype kept = 0;
    for (const QChar unit : QStringView(str)) {
        if (const char16_t ligature = kept ? ligatureOf(unit, units[kept - 1]) : 0)
            units[kept - 1] = QChar(ligature);
        else
            units[kept++] = unit;
    }
    str.truncate(kept);
    return str;
}

} // namespace tavelin
