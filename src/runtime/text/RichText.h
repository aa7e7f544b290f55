#pragma once

#include "runtime/text/TextFormat.h"

#include <vector>

namespace tavelin {

/// A text with a format for each character. Every format given must set all its members. Ranges
/// exclude their end and are cut to the text.
class RichText {
public:
    /// The format of the characters from the previous run's end up to `end`.
    struct Run {
        qsizetype end;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    RichText() = default;
    RichText(QStringView text, const TextFormat& format) { append(text, format); }

    /// Reads FONT, B, I, U, A, P, BR and TEXTFORMAT on top of `base`, and ignores other tags. Line
    /// breaks in `html` count.
    static RichText fromHtml(QStringView html, const TextFormat& base);
    /// What `fromHtml` reads back with the same `base`.
    QString toHtml(const TextFormat& base) const;

    /// Never null.
    const QString& text() const { return text_; }
    qsizetype size() const { return text_.size(); }
    const std::vector<Run>& runs() const { return runs_; }
    /// `index` must lie in the text.
    const TextFormat& formatAt(qsizetype index) const { return runAt(index)->format; }
    RichText range(qsizetype begin, qsizetype end) const;

    void append(QStringView text, const TextFormat& format);
    void append(const RichText& other);
    /// `changes` may set as little as it likes.
    void apply(const TextFormat& changes, qsizetype begin, qsizetype end);

    bool operator==(const RichText&) const = default;

private:
    std::vector<Run>::const_iterator runAt(qsizetype index) const;

    QString text_ = QLatin1String("");
    std::vector<Run> runs_;
};

} // namespace tavelin
