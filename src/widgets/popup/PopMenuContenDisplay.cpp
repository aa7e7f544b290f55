/*
 * Lays out a dialog's text, display object, fields and buttons from top to bottom and puts the
 * whole under a scroller. Each step of `setUp` starts at the bottom edge of the one before, and
 * `startScroller` turns the last edge into the scrolled area. Scrolling moves this object itself,
 * so `y()` changes while `thisY_` keeps the place at rest. `setUp` begins with `clear`, which
 * takes out the previous content and remembers how far it was scrolled.
 */
#include "widgets/popup/PopMenuContenDisplay.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Services.h"
#include "widgets/fields/PopField.h"
#include "widgets/popup/PopButton.h"
#include "widgets/scroll/ScrollKV.h"

namespace tavelin {

namespace {

/// Takes the sample out of `area`, and answers the class that makes more of its look.
template <class T>
const Class* takeSample(const Ref<DisplayObject>& area) {
    // The sample leaves the display list, so it is neither shown nor measured; its class is enough
    // to make others.
    const Ref<T> sample = Obj::findThisClass<T>(area);
    Obj::remove(sample);
    return Obj::getObjectClass(sample);
}

} // namespace

PopMenuContenDisplay::Settings& PopMenuContenDisplay::settings() {
    return service<Settings>();
}

PopMenuContenDisplay::PopMenuContenDisplay()
    : mainText_(getChildByName<TextField>("main_txt")),
      marker_(getChildByName<MovieClip>("maxArea_mc")),
      buttonClass_(takeSample<PopButton>(this)),
      fieldClass_(takeSample<PopField>(this)),
      authoredSize_(marker_->boundsInParent().size()),
      leastTextHeight_(mainText_->height()),
      thisY_(y()) {
    // The size was measured with the marker's own scale and art; a transparent rectangle of that
    // size now takes their place.
    marker_->setScale(1);
    marker_->removeChildren();
    marker_->graphics().fillRect({{-authoredSize_.width() / 2, 0}, authoredSize_}, Qt::transparent);
    // Below a short content, a tap is a tap beside the dialog.
    marker_->setMouseEnabled(false);

    if (!DevicePrefrence::isTablet())
        mainText_->setDefaultTextFormat(
            {.size = *mainText_->defaultTextFormat().size + settings().ylist});
    mainText_->setText({});
    // Measured once the samples and the text are gone, so it is the height of the empty area.
    height0_ = height();
}

void PopMenuContenDisplay::setUp(const std::optional<PopMenuContent>& content,
                                 std::optional<bool> activateColorDeviderForFieldsBoolean) {
    clear();
    if (!content)
        return;

    double bottom = placeText(*content);
    if (const Ref<DisplayObject>& object = content->displayObject) {
        object->setPosition({0, bottom});
        // Listed so that `clear` takes it out again.
        elements_.push_back(addChild(object));
        bottom += object->height() + settings().ylist;
    }
    if (content->fieldDatas) {
        bottom = placeFields(
            *content->fieldDatas, bottom,
            activateColorDeviderForFieldsBoolean.value_or(settings().showPopBackGroundAsDefault));
    }
    startScroller(placeButtons(*content, bottom), content->resetScroll);
}

void PopMenuContenDisplay::clear() {
    if (const Ref<ScrollKV> scroller = std::exchange(scroller_, nullptr)) {
        // Must come before the position is reset: an area at rest at 100 and scrolled to -50 saves
        // -150, which `startScroller` hands to the next scroller when the new content keeps the
        // scroll.
        lastScroll_ = y() - thisY_;
        scroller->unLoad();
    }
    DisplayObject::setY(thisY_);
    graphics().clear();
    fields_.clear();
    for (const Ref<DisplayObject>& element : std::exchange(elements_, {})) {
        // An element may have gone to another parent since, and is then left there.
        if (element->parent() == this)
            removeChild(element);
    }
    mainText_->setText({});
    laidOutHeight_ = 0;
}

void PopMenuContenDisplay::startScroller(double contentBottom, bool resetScroll) {
    constexpr double markerInset = 5;
    marker_->setHeight(authoredSize_.height() - markerInset);

    const double viewHeight =
        fixedHeight_.value_or(authoredSize_.height() + settings().moreHeight + localHeight_);
    // The last button of a long list can be brought up to the middle.
    if (contentBottom > viewHeight + settings().ylist)
        contentBottom += viewHeight / 2;
    // By now, content ending at 500 in a view of 400, with `ylist` at 20, counts as 700; content
    // ending at 410 keeps its height.
    const QRectF content(-authoredSize_.width() / 2, 0, authoredSize_.width(), contentBottom);
    graphics().fillRect(content, Qt::transparent);
    // At least down to the text's lower edge. The dialog sizes its panel by this value.
    laidOutHeight_ = std::max(contentBottom, mainText_->boundsInParent().bottom());

    scroller_ = make<ScrollKV>(this, viewport(viewHeight),
                               ScrollOptions{.targetArea = content, .activeEffect = resetScroll});
    if (!resetScroll)
        scroller_->setPose(NaN, lastScroll_);
    lockIfShorterThan(viewHeight);
}

void PopMenuContenDisplay::updateScrollheight() {
    // Nothing is laid out again: a new scroller gets the stored height and a view enlarged by
    // `localHeight_`.
    const double viewHeight = contentHeight() + settings().moreHeight + localHeight_;
    const QRectF content(-authoredSize_.width() / 2, 0, authoredSize_.width(),
                         laidOutHeight_ + settings().ylist);
    scroller_ = make<ScrollKV>(this, viewport(viewHeight),
                               ScrollOptions{.targetArea = content, .FreeScrollOnTarget_TD = true});
    lockIfShorterThan(viewHeight);
}

void PopMenuContenDisplay::lockIfShorterThan(double viewportHeight) {
    // With a view of 400 and `ylist` at 20, content of 420 is locked and content of 421 scrolls.
    if (laidOutHeight_ > viewportHeight + settings().ylist)
        return;
    scroller_->reset();
    scroller_->lock();
}

QRectF PopMenuContenDisplay::viewport(double height) const {
    // Takes `thisY_`, because `y()` would carry the current scroll into the viewport.
    return {x() - authoredSize_.width() / 2, thisY_, authoredSize_.width(), height};
}

void PopMenuContenDisplay::setY(double value) {
    // The place at rest changes in either case; with a scroller, which moves the area itself, the
    // new position has to go through it.
    thisY_ = value;
    if (scroller_)
        scroller_->setY(value);
    else
        DisplayObject::setY(value);
}

QRectF PopMenuContenDisplay::getRectArea() const {
    return {-contentWidth() / 2, 0, contentWidth(), contentHeight()};
}

Ref<PopFieldInterface> PopMenuContenDisplay::fieldTitled(const QString& title) const {
    // Among fields with the same title, the first one answers.
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const auto& field) { return field->title() == title; });
    return found == fields_.end() ? nullptr : *found;
}

QVariant PopMenuContenDisplay::getFieldValue(const QString& fieldTitle) const {
    const Ref<PopFieldInterface> field = fieldTitled(fieldTitle);
    // An unknown title gives an invalid QVariant, not an error.
    return field ? field->data() : QVariant();
}

} // namespace tavelin
