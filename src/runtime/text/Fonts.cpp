/*
 * Finds a face, a glyph index and unit-size measures for each character, and supplies fonts at the
 * sizes asked for. The compiled-in faces are tried first, then Qt's own choice of font, which may
 * add a face to the shared list. A face number is a place in that list, so it is only good for
 * rawFont once the list holds that face. Glyphs are cached by weight and character, sized fonts by
 * face and size.
 */
#include "runtime/text/Fonts.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainterPath>
#include <QResource>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

namespace tavelin {

namespace {

/// Arabic first, and regular before bold.
constexpr std::array files = {"NotoSansArabicUI-Regular", "NotoSansArabicUI-Bold",
                              "NotoSans-Regular", "NotoSans-Bold"};
constexpr int measuringSize = 1000;

QByteArray fontData(const char* name) {
    return QResource(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(name))).uncompressedData();
}

struct Faces {
    Faces() {
        for (const char* name : files) {
            all.emplace_back(fontData(name), measuringSize, QFont::PreferNoHinting);
            if (!all.back().isValid())
                throw RuntimeError(
                    QStringLiteral("The font %1 cannot be read").arg(QLatin1String(name)));
        }
    }

    /// The face and the index of a character.
    std::pair<int, quint32> find(char32_t code, bool bold) {
        const QString text = QStringView(QChar::fromUcs4(code)).toString();
        // Steps by two to stay within one weight: regular tries faces 0 and 2, bold 1 and 3. Index
        // 0 means a missing glyph, so the search goes on.
        for (int face = bold ? 1 : 0; face < int(files.size()); face += 2) {
            if (const quint32 index = all[face].glyphIndexesForString(text).value(0))
                return {face, index};
        }
        // Laying out the character lets Qt pick a system font that has it.
        QTextLayout layout(text, Fonts::logicalFont(measuringSize, bold));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QGlyphRun run = layout.glyphRuns().value(0);
        // No glyph, or several, cannot be given as one index; glyph 0 of the first face is the
        // empty box.
        if (run.glyphIndexes().size() != 1 || !run.rawFont().isValid())
            return {0, 0};
        // Faces are only appended, because cached glyphs hold their numbers.
        if (std::ranges::find(all, run.rawFont()) == all.end())
            all.push_back(run.rawFont());
        return {int(std::ranges::find(all, run.rawFont()) - all.begin()),
                run.glyphIndexes().first()};
    }

    /// At the measuring size.
    std::vector<QRawFont> all;
    std::map<std::pair<int, double>, QRawFont> sized;
    std::array<std::unordered_map<char32_t, Fonts::Glyph>, 2> glyphsByWeight;
};

QStringList registerFamilies() {
    QStringList families;
    for (const char* name : files)
        families += QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFontFromData(fontData(name)));
    families.removeDuplicates();
    return families;
}

} // namespace

double Fonts::drawable(double size) {
    // A size of 0.2 gives 1 and 900 gives 500. NaN fails the comparison and gives 1 too.
    return size >= 1 ? std::min(size, 500.0) : 1;
}

Fonts::Glyph Fonts::glyph(char32_t code, bool bold) {
    auto& faces = service<Faces>();
    auto& known = faces.glyphsByWeight[bold ? 1 : 0];
    if (const auto found = known.find(code); found != known.end())
        return found->second;

    // The shaper writes dammatan as a private code, which no font has.
    const char32_t drawn = code == 0xE824 ? 0x064C : code == U'\t' ? U' ' : code;
    const QChar::Category category = QChar::category(drawn);
    // Control and format characters, such as the zero-width non-joiner, borrow the space's glyph
    // without its advance. A tab has already become a space here and keeps the advance.
    const bool unseen = category == QChar::Other_Control || category == QChar::Other_Format;
    const auto [face, index] = faces.find(unseen ? U' ' : drawn, bold);
    // Taken after the search, which can grow the vector and move its elements.
    const QRawFont& font = faces.all[face];
    // Asked of the face, since one from the system is not at measuringSize: logicalFont holds the
    // size to 500. An advance of 300 there gives 0.6, as 600 does at 1000.
    const double em = font.pixelSize();
    const QRectF ink = font.pathForGlyph(index).boundingRect();
    const double advance =
        unseen || category == QChar::Mark_NonSpacing
            ? 0
            : font.advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics).value(0).x();
    return known[code] = {face, index, advance / em, QRectF(ink.topLeft() / em, ink.size() / em)};
}

QRawFont Fonts::rawFont(int face, double size) {
    auto& faces = service<Faces>();
    // A new entry starts as a copy of the measuring face and is resized once.
    const auto [entry, isNew] = faces.sized.try_emplace({face, size}, faces.all.at(face));
    if (isNew)
        entry->second.setPixelSize(size);
    return entry->second;
}

QFont Fonts::logicalFont(double size, bool bold) {
    // Registered on the first call. The order of the files puts the Arabic family first.
    static const QStringList families = registerFamilies();
    QFont font(families);
    font.setPixelSize(qRound(drawable(size)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace tavelin
