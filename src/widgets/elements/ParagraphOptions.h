#pragma once

#include <QStringList>

namespace tavelin {

/// How a TextParag shows its text.
struct ParagraphOptions {
    bool isArabic = true;
    /// Justifies.
    bool align = true;
    /// Either of these two reads the text as the server's HTML.
    bool knownAsHTML = false;
    bool activateLinks = false;
    /// Shows the text in the platform's own view, which takes none of the other options.
    bool useNativeText = false;
    bool addScroller = true;
    bool generateLinksForURLs = false;
    /// The scroller takes part in the scroll hint.
    bool scrollEffect = true;
    bool userBitmap = true;
    /// Centres the text in the box.
    bool VerticalAlign = false;
    bool useCash = false;
    /// 0 for the default.
    double captureResolution = 0;
    /// Cuts the text short at the box, instead of scrolling it.
    bool splitIfToLong = false;
    /// Where a new paragraph starts. When empty: at a line feed with `addScroller`, else nowhere.
    QString textSplitter;
    /// Addresses; one picture follows each paragraph.
    QStringList imagesList;
};

} // namespace tavelin
