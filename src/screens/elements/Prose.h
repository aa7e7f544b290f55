#pragma once

#include "widgets/elements/TextParag.h"

namespace tavelin {

/// Shows running text from the server, ragged and in one piece. Split at its line breaks, it would
/// be spaced unevenly and give the scroll hint even when it fits.
inline void showProse(TextParag& paragraph, const QString& text) {
    paragraph.setUp(text, {.align = false, .textSplitter = QChar(QChar::ParagraphSeparator)});
}

} // namespace tavelin
