/*
 * Holds the shared settings and the plain character replacements, which work on any string without
 * the shaper or the cache.
 */
#include "content/shaping/UnicodeStatic.h"
#include "runtime/core/Services.h"

#include <algorithm>

namespace tavelin {

UnicodeStatic::Settings& UnicodeStatic::settings() {
    return service<Settings>();
}

QString UnicodeStatic::KaafYe(QString str) {
    // Not undone by clearArabicStyles: alef maksura becomes Arabic yeh here, and Persian yeh
    // there.
    return str.replace(u'\u06CC', u'\u064A')
        .replace(u'\u06A9', u'\u0643')
        .replace(u'\u0649', u'\u064A');
}

QString UnicodeStatic::numberCorrection(const QString& str) {
    return Unicode::numCorrection(str);
}

QString UnicodeStatic::arabicNumber(const QString& myText) {
    return Unicode::NumberChange(myText);
}

QString UnicodeStatic::clearArabicStyles(QString str) {
    return str.replace(u'\u064A', u'\u06CC')
        .replace(u'\u0629', u'\u0647')
        .replace(u'\u200F', u' ')
        .replace(u'\u0643', u'\u06A9');
}

bool UnicodeStatic::isArabic(const QString& str) {
    // Tests only the code value, so Cyrillic letters, from 1024 up, count as well; an empty string
    // gives false.
    return std::ranges::any_of(str, [](QChar character) { return character.unicode() > 1000; });
}

} // namespace tavelin
