#include "widgets/elements/TextParag.h"

#include "content/input/FarsiInputCorrection.h"
#include "content/shaping/UnicodeStatic.h"
#include "content/text/CaptueBitmap.h"
#include "content/text/TextPutter.h"
#include "foundation/display/FuncManager.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/text/TextField.h"
#include "widgets/elements/LightImage.h"
#include "widgets/scroll/ScrollKV.h"

#include <limits>

namespace tavelin {

namespace {

/// Changes a child's parent without its own listeners taking that for its end.
void moveQuietly(const Ref<DisplayObject>& child, Sprite& newParent) {
    const Object silencer;
    for (const EventType type : {Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
        child->addEventListener(
            type, &silencer, [](Event& event) { event.stopImmediatePropagation(); },
            std::numeric_limits<int>::max());
    }
    newParent.addChild(child);
    child->removeEventListeners(&silencer);
}

} // namespace

TextParag::Settings& TextParag::settings() {
    return service<Settings>();
}

TextParag::TextParag(double moreHight, const Ref<TextField>& myText)
    : myTextTF(myText ? myText : Obj::findThisClass<TextField>(this)) {
    if (!myTextTF)
        throw TextMessage(QStringLiteral("The paragraph %1 needs a text field").arg(name()));
    if (myText)
        addChild(myText)->setPosition({});
    else
        myTextTF->setText("");

    for (const Ref<DisplayObject>& child : children())
        moveQuietly(child, *content_);
    addChild(content_);
    box_ = localBounds().size() + QSizeF(0, moreHight);
    fieldHeight_ = myTextTF->height();
    fontSize0_ = toInt32(*myTextTF->defaultTextFormat().size);
    myTextTF->setMultiline(true);
}

TextParag::~TextParag() = default;

void TextParag::setUp(const QString& myText, ParagraphOptions options) {
    if (options.addScroller && options.textSplitter.isEmpty())
        options.textSplitter = "\n";
    text_ = myText;
    options_ = std::move(options);
    updateInterface();
}

const QString& TextParag::text() const {
    return myTextTF->text();
}

void TextParag::color(quint32 colorNum) {
    myTextTF->setTextColor(colorNum);
}

void TextParag::increase(int newFontSize, bool updateInterfaceInstantly) {
    changeFontSize(fontSize0_ + newFontSize, updateInterfaceInstantly);
}

void TextParag::changeFontSize(int newFontSize, bool updateInterfaceInstantly) {
    const TextFormat format{.size = std::max(0, newFontSize)};
    myTextTF->setTextFormat(format);
    myTextTF->setDefaultTextFormat(format);
    if (updateInterfaceInstantly)
        updateInterface();
}

void TextParag::addChildToTop(const Ref<DisplayObject>& addedItem) {
    for (const Ref<DisplayObject>& piece : content_->childView()) {
        if (piece != myTextTF)
            piece->setY(piece->y() + addedItem->height());
    }
    addedItem->setY(0);
}

double TextParag::height() const {
    return scrollMC_ ? box_.height() : myTextTF->height();
}

void TextParag::setWidth(double width) {
    myTextTF->setWidth(width);
    box_.setWidth(width);
    updateInterface();
}

void TextParag::setHeight(double height) {
    box_.setHeight(fieldHeight_ = height);
    updateInterface();
}

void TextParag::updateInterface() {
    dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    takeDown();
    if (options_.useNativeText) {
        myTextTF->setText(UnicodeStatic::KaafYe(text_));
        nativeText_ = FarsiInputCorrection::setUp(
            *myTextTF, {.justShowNativeText = true, .editableNative = false});
        return;
    }

    const QStringList paragraphs =
        options_.textSplitter.isEmpty() ? QStringList{text_} : text_.split(options_.textSplitter);
    place(*myTextTF, paragraphs.front());
    const bool firstOverflows = TextPutter::lastInfo_numLines() > 1 &&
                                TextPutter::lastInfo_realTextHeight() > box_.height();

    // Until they are filled, the others count as tall as the first.
    const double firstHeight = myTextTF->height();
    for (qsizetype i = 1; i < paragraphs.size(); ++i)
        addParagraph(paragraphs[i], double(i) * firstHeight);
    for (const QString& address : options_.imagesList)
        addPicture(address, firstHeight);
    if (firstOverflows || double(paragraphs.size()) * firstHeight > box_.height() ||
        !lightImagesList_.empty())
        addScroller();
}

void TextParag::takeDown() {
    render_ = make<Object>();
    if (nativeText_)
        std::exchange(nativeText_, nullptr)->unLoad();
    for (const Ref<TextField>& field : std::exchange(splitedTextsInSprite_, {}))
        Obj::remove(field->parent());
    for (const Ref<LightImage>& picture : std::exchange(lightImagesList_, {}))
        Obj::remove(picture);
    if (const Ref<ScrollKV> scroller = std::exchange(scrollMC_, nullptr)) {
        scroller->setPose(0, 0);
        scroller->unLoad();
    }
    CaptueBitmap::deleteCapturedBigText(*myTextTF);
    myTextTF->setHeight(fieldHeight_);
}

void TextParag::addParagraph(const QString& text, double y) {
    const auto container = make<Sprite>();
    TextField* field = container->addChild(Obj::copyTextField(myTextTF)).get();
    splitedTextsInSprite_.emplace_back(field);
    container->setY(y);
    content_->addChild(container);

    const auto fill = [this, field, text] {
        place(*field, text);
        stackContent();
        // A long paragraph after a short first one outgrows the estimate.
        if (field->parent()->y() + field->textHeight() > box_.height())
            addScroller();
    };
    FuncManager::callAsyncOnFrame({render_.get(), fill});
}

void TextParag::addPicture(const QString& address, double y) {
    LightImage* picture = content_->addChild(make<LightImage>()).get();
    lightImagesList_.emplace_back(picture);
    picture->setY(y);
    picture->addEventListener(Event::COMPLETE, this, &TextParag::stackContent);

    const ImageOptions fit{.loadInThisArea = true, .imageW = myTextTF->width()};
    FuncManager::callAsyncOnFrame(
        {render_.get(), [picture, address, fit] { picture->setUp(address, fit); }});
}

void TextParag::place(TextField& field, const QString& text) {
    TextPutter::onTextArea(
        field, text,
        {.arabic = options_.isArabic,
         .replaceWithBitmap = options_.userBitmap,
         .useCash = options_.useCash,
         .captureResolution = options_.captureResolution,
         .align = options_.align,
         .convertSerevHTML = options_.activateLinks || options_.knownAsHTML,
         .linksColor = settings().linkColor,
         .generateLinksForURLs = options_.generateLinksForURLs,
         .VerticalAlign_verticalHeight = options_.VerticalAlign ? box_.height() : 0,
         .splitIfToLong = options_.splitIfToLong});
}

void TextParag::stackContent() {
    double y = myTextTF->textHeight();
    for (size_t i = 0; i < std::max(lightImagesList_.size(), splitedTextsInSprite_.size()); ++i) {
        if (i < lightImagesList_.size()) {
            lightImagesList_[i]->setY(y);
            y += lightImagesList_[i]->height();
        }
        if (i < splitedTextsInSprite_.size()) {
            splitedTextsInSprite_[i]->parent()->setY(y);
            y += splitedTextsInSprite_[i]->textHeight();
        }
    }
}

void TextParag::addScroller() {
    if (scrollMC_ || options_.splitIfToLong || !options_.addScroller)
        return;
    scrollMC_ = make<ScrollKV>(
        content_, QRectF({}, box_),
        ScrollOptions{.FreeScrollOnTarget_TD = true, .activeEffect = options_.scrollEffect});
}

} // namespace tavelin
