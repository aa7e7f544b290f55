#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <set>

namespace tavelin {

/// The translations of a message catalogue, each cut into its lines. Empty for a file that is not
/// one.
inline QStringList linesOfCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const auto word = [&](qsizetype at, bool big) -> quint32 {
        if (at < 0 || at + 4 > data.size())
            return 0;
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData() + at);
        return big ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
    };
    const bool big = word(0, true) == 0x950412DE;
    if (!big && word(0, false) != 0x950412DE)
        return {};
    const quint32 count = word(8, big);
    const quint32 table = word(16, big);
    QStringList lines;
    for (quint32 i = 0; i < count; ++i) {
        const quint32 length = word(table + 8 * i, big);
        const quint32 offset = word(table + 8 * i + 4, big);
        if (qsizetype(offset) + length > data.size())
            break;
        const QString text = QString::fromUtf8(data.mid(offset, length));
        for (const QString& line : text.split(QRegularExpression("[\\n\\x{0}]")))
            lines += line;
    }
    return lines;
}

/// The distinct lines in Arabic script of the system's translations into `language`: prose that
/// people other than us wrote. Empty where the system has none.
inline QStringList systemTranslations(const QString& language) {
    std::set<QString> lines;
    const QDir folder("/usr/share/locale/" + language + "/LC_MESSAGES");
    for (const QString& name : folder.entryList({"*.mo"}, QDir::Files)) {
        for (const QString& line : linesOfCatalogue(folder.filePath(name))) {
            const bool arabicScript = std::ranges::any_of(line, [](QChar unit) {
                return unit.unicode() >= 0x0600 && unit.unicode() <= 0x06FF;
            });
            if (arabicScript)
                lines.insert(line);
        }
    }
    return {lines.begin(), lines.end()};
}

} // namespace tavelin
