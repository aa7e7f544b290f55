/*
 * Puts text into fields, fits the field to the text or the text to the field, and can show a
 * picture in the field's place. The entry points share an order: remove the picture of the last
 * call, lay out the text, record its measures in the settings, then capture. `cover` and `uncover`
 * handle a single picture, while `onTextArea` uses the strips of `CaptueBitmap`. The recorded
 * measures are those of the latest call, whichever field it was for.
 */
#include "content/text/TextPutter.h"

#include "content/shaping/UnicodeStatic.h"
#include "content/text/CaptueBitmap.h"
#include "content/text/StringFunctions.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/text/TextField.h"

namespace tavelin {

namespace {

// `uncover` finds the picture by this name among the children of the field's parent.
constexpr QLatin1String pictureName("removeThis");
constexpr double lineMargin = 5;
constexpr double scaledLineMargin = 10;
constexpr double areaMargin = 20;

// Zero or less asks for the default.
double resolutionFor(double asked) {
    return asked > 0 ? asked : TextPutter::settings().defaultResolution;
}

void recordMeasures(const TextField& field) {
    TextPutter::Settings& info = TextPutter::settings();
    info.lastInfo_numLines = field.numLines();
    info.lastInfo_textWidth = field.textWidth();
    info.lastInfo_textHeidth = field.textHeight();
}

void uncover(TextField& field) {
    Obj::remove(field.parent()->getChildByName(pictureName));
    field.setVisible(true);
}

void cover(TextField& field, double resolution) {
    // The area runs from the parent's origin to the far corner of the field, so the picture sits
    // at the origin and also shows what else the parent has there.
    const QRectF area(0, 0, field.x() + field.width(), field.y() + field.height());
    const Ref<Bitmap> picture =
        CaptueBitmap::captureArea(*field.parent(), area, resolutionFor(resolution));
    picture->setName(pictureName);
    // Hidden after the drawing, or the text would be missing from the picture.
    field.setVisible(false);
    field.parent()->addChild(picture);
}

void scaleDownToFit(TextField& field) {
    // Read first, because the next line changes the width. In a box 100 wide, text 190 wide gets a
    // field of 200 and a scale of 0.5; the field is then centred over the height of the box.
    const QSizeF box = field.boxSize();
    field.setWidth(field.textWidth() + scaledLineMargin);
    field.setScale(box.width() / field.width());
    field.setY((box.height() - field.height()) / 2);
}

// `layout` counts for Arabic text only; other text is set as it is.
void place(TextField& field, const QString& text, bool arabic, HtmlTextOptions layout) {
    layout.autoSize = true;
    if (arabic)
        UnicodeStatic::htmlText(field, text, layout);
    else
        field.setText(text);
}

int trailingBreaks(const QString& text) {
    int count = 0;
    // "\r\n" counts as one break, so a text ending in "\r\n\n" has two.
    for (QStringView rest = text; rest.endsWith(u'\r') || rest.endsWith(u'\n'); ++count)
        rest.chop(rest.endsWith(u"\r\n") ? 2 : 1);
    return count;
}

} // namespace

TextPutter::Settings& TextPutter::settings() {
    return service<Settings>();
}

TextPutter::TextPutter(DisplayObjectContainer& targ)
    : target(&targ), txt(Obj::findThisClass<TextField>(&targ)) {}

void TextPutter::OnButton(TextField& textField, const QString& text,
                          const OnButtonOptions& options) {
    textField.setMultiline(false);
    textField.setWordWrap(false);
    // Read before the scale returns to 1 and set again after it, so that the shrinking done by an
    // earlier call does not add up. The position is reset for the same reason.
    const double width = textField.width();
    textField.setScale(1);
    textField.setWidth(width);
    textField.setPosition({});
    uncover(textField);

    const auto put = [&](const QString& line) {
        if (options.arabic)
            textField.setText(UnicodeStatic::convert(
                line, {options.useCash, options.arabicNumber, options.leftToRight}));
        else
            textField.setText(options.arabicNumber ? UnicodeStatic::arabicNumber(line) : line);
    };
    // Each break becomes one space, so the text keeps its length.
    const QString line = QString(text).replace(u'\n', u' ').replace(u'\r', u' ');
    put(line);
    if (options.dynamicWidth) {
        textField.setWidth(textField.textWidth() + lineMargin);
    } else if (textField.textWidth() + lineMargin > textField.width()) {
        if (options.splitTheExtraText) {
            // Estimates how many characters fit: a field of 100 with text 200 wide keeps about
            // half of them. `shorten` may cut later, at a space, so scaling still follows.
            const double share = textField.width() / textField.textWidth();
            put(StringFunctions::shorten(line, toUint32(share * double(line.size()))));
        }
        scaleDownToFit(textField);
    }

    recordMeasures(textField);
    if (options.replaceWithBitmap)
        cover(textField, options.captureResolution);
}

double TextPutter::onTextArea(TextField& textField, const QString& text,
                              const OnTextAreaOptions& options) {
    QString content = text;
    if (options.convertSerevHTML) {
        // Reads the size from the default format, which must therefore have one.
        content = Unicode::htmlCorrect(
            content, {.linkColor = options.linksColor,
                      .replacePwithEnter = !options.replaceWithBitmap,
                      .fontSizeIs = toInt32(*textField.defaultTextFormat().size)});
    }
    // Comes after the correction, so links already in the markup are recognised and left alone.
    if (options.generateLinksForURLs)
        content = StringFunctions::generateLinks(content, options.linksColor);

    // Needed even when no picture is asked for this time, since strips of an earlier call may
    // still cover the field.
    CaptueBitmap::deleteCapturedBigText(textField);
    // Whether laid out now or taken from the cache, text without a colour has that of the field.
    place(textField, content, options.arabic,
          {.useCash = options.useCash,
           .justify = options.align,
           .splitIfToLong = options.splitIfToLong});

    const TextLayout::Line firstLine = textField.lineMetrics(0);
    // Breaks at the end add lines without text, which are not counted: 5 lines of height 20 with
    // one such break give 80.
    const double realHeight =
        firstLine.height() * (textField.numLines() - trailingBreaks(textField.text()));
    settings().lastInfo_realTextHeight = realHeight;
    recordMeasures(textField);
    const double textWidth = textField.textWidth();
    textField.setHeight(textField.textHeight() + areaMargin);

    const double centringHeight = options.VerticalAlign_verticalHeight;
    if (options.replaceWithBitmap || centringHeight != 0) {
        // An earlier call may have left the field at alpha 0, and it would be captured unseen.
        textField.setAlpha(1);
        const Ref<Bitmap> lastStrip =
            CaptueBitmap::captureBigTextFields(textField, resolutionFor(options.captureResolution));
        // With a centring height of 200, a real height of 80 and a descent of 6, y becomes 60 - 3
        // = 57.
        if (centringHeight > realHeight)
            lastStrip->setY((centringHeight - realHeight) / 2 - firstLine.descent / 2);
        if (options.convertSerevHTML || options.generateLinksForURLs) {
            // Unseen above its picture, the field takes the clicks on its links.
            textField.parent()->addChild(&textField);
            // The capture has hidden the field; alpha 0 keeps it unseen but still there for the
            // mouse.
            textField.setVisible(true);
            textField.setAlpha(0);
        }
    }
    return textWidth;
}

void TextPutter::OnBigField(TextField& textField, const QString& text,
                            const OnBigFieldOptions& options) {
    textField.setMultiline(true);
    textField.setWordWrap(true);
    uncover(textField);
    place(textField, text, options.arabic, {.useCash = false, .justify = false});
    textField.setHeight(textField.textHeight() + areaMargin);
    recordMeasures(textField);
    if (options.captureBitmap) {
        cover(textField, options.captureResolution);
        // `cover` has hidden the field; here it stays visible along with its picture.
        textField.setVisible(true);
    }
}

void TextPutter::onStaticArea(TextField& textField, const QString& text,
                              const OnStaticAreaOptions& options) {
    // The layout sizes the field to its text, so the height is kept here and put back afterwards.
    const double height = textField.height();
    uncover(textField);
    place(textField, text, options.arabic,
          {.useCash = options.useCash, .justify = options.justify});
    textField.setHeight(height);
    recordMeasures(textField);
    if (options.replaceWithBitmap)
        cover(textField, options.captureResolution);
}

} // namespace tavelin
