#pragma once

#include "runtime/core/Services.h"

#include <QString>

namespace tavelin {

/// The look of tables. A table or box keeps the values that stood when it was built.
struct TableConstants {
    static TableConstants& settings() { return service<TableConstants>(); }

    quint32 Color_TitleText = 0x000000;
    quint32 Color_ContentText = 0x000000;
    /// Behind the row titles.
    quint32 Color_VBackolor = 0xAAAAFF;
    /// Behind the column titles.
    quint32 Color_HBackColor = 0xAAFFAA;
    /// Behind the whole table.
    quint32 Color_backColor = 0xEEEEFF;
    /// Of a cell without a colour of its own.
    quint32 Color_backBoxColor = 0xFFFFFF;
    /// The inset of a box's colour and text.
    double margin = 2;
    QString fontName = "B Yekan Bold Bold";
    double titleFontSize = 25;
    double contentFontSize = 25;
    QString contentFontName = "B Yekan Regular";
    /// The height of the title row and the width of the title column; 0 for that of the others.
    double fixH = 50;
    double fixW = 150;
};

} // namespace tavelin
