#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace tavelin {

/// The syntax of HTML: tags and entities. Only a well-formed tag counts as one, so the signs in
/// "<18" and "a<b and c>d" are text.
class Markup {
public:
    struct Tag {
        /// From "<" to ">".
        QStringView source;
        /// In lower case; empty for a comment.
        QString name;
        bool closing = false;
        /// Names in lower case; values unescaped.
        QHash<QString, QString> attributes;
    };
    /// Text, still escaped, and the tag after it. The last piece, and only that, has no tag.
    struct Piece {
        QStringView text;
        std::optional<Tag> tag;
    };

    /// The pieces point into `html`, which must outlive them.
    static std::vector<Piece> split(QStringView html);

    static QString escape(const QString& text) { return text.toHtmlEscaped(); }
    /// An unknown entity stays as it is written.
    static QString unescape(QStringView text);
    /// The opening FONT tag for a colour 0xRRGGBB.
    static QString colorTag(quint32 color);
};

} // namespace tavelin
