#include "widgets/elements/TitleText.h"

#include "content/text/CaptueBitmap.h"
#include "content/text/TextPutter.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Errors.h"
#include "runtime/text/TextField.h"

#include <QStringList>

#include <algorithm>

namespace tavelin {

namespace {

QString grouped(const QString& number, const DigitGrouping& grouping) {
    const qsizetype size = grouping.splitRange_p;
    const bool fromRight = grouping.direction_p == TitleText::RIGHT;
    if (size == 0 || (!fromRight && grouping.direction_p != TitleText::LEFT))
        return number;

    QStringList groups;
    for (QString rest = number.section(u'.', 0, 0); !rest.isEmpty();) {
        const qsizetype length = std::min(size, rest.size());
        const qsizetype start = fromRight ? rest.size() - length : 0;
        groups.append(rest.sliced(start, length));
        rest.remove(start, length);
    }
    if (fromRight != grouping.reverse_p)
        std::reverse(groups.begin(), groups.end());
    const QString fraction = number.section(u'.', 1, 1);
    return groups.join(grouping.car_p) + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

} // namespace

TitleText::TitleText() : myText(getChildByName<TextField>("text_txt")) {
    if (!myText)
        myText = Obj::findThisClass<TextField>(this);
    if (!myText)
        throw TextMessage(QStringLiteral("The title %1 needs a text field").arg(name()));
    myText->setMultiline(false);
    myText->setText("");
}

void TitleText::setUp(const QString& title, const TitleOptions& options) {
    title_ = title;
    options_ = options;
    place(title_, options_);
}

void TitleText::setUp2(const QString& title, const DigitGrouping& grouping, TitleOptions options) {
    options.dynamicWidth = false;
    place(grouped(title, grouping), options);
}

void TitleText::setUpMultiline(const QString& content, bool arabicText, unsigned resolution) {
    // Takes away the picture, and the scale, that a one-line title has left.
    place({}, {.replaceWithBitmap = false});
    TextPutter::onTextArea(
        *myText, content,
        {.arabic = arabicText, .replaceWithBitmap = true, .captureResolution = double(resolution)});
}

const QString& TitleText::text() const {
    return myText->text();
}

void TitleText::color(quint32 colorNum) {
    myText->setTextColor(colorNum);
}

void TitleText::setWidth(double width) {
    myText->setWidth(width);
    place(title_, options_);
}

void TitleText::setHeight(double height) {
    // The field may stand scaled down; it is about to go back to full scale.
    myText->setHeight(height * myText->scaleY());
    place(title_, options_);
}

void TitleText::place(const QString& text, const TitleOptions& options) {
    CaptueBitmap::deleteCapturedBigText(*myText);
    TextPutter::OnButton(*myText, text,
                         {.arabic = options.arabicText,
                          .replaceWithBitmap = options.replaceWithBitmap,
                          .useCash = true,
                          .captureResolution = double(options.resolution),
                          .splitTheExtraText = options.splitIfToLong,
                          .dynamicWidth = options.dynamicWidth});
}

} // namespace tavelin
