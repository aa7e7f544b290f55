#pragma once

#include "runtime/display/MovieClip.h"
#include "widgets/fields/PopFieldInterface.h"
#include "widgets/popup/PopMenuContent.h"

namespace tavelin {

class PopButton;
class ScrollKV;

/// Lays a PopMenuContent out around its vertical centre line, and scrolls it. Its art holds
/// `main_txt` and `maxArea_mc`, whose size is the viewport's, and may hold a sample PopButton and a
/// sample PopField, whose looks new elements take. Sends a PopMenuEvent for a tapped button or
/// clickable field.
class PopMenuContenDisplay : public MovieClip {
public:
    struct Settings {
        /// The gap below each element; also what the main text's size gains on a phone.
        double ylist = 10;
        /// The height of a spacer.
        double contolBtnY = 20;
        /// Every other field stands on a stripe.
        bool showPopBackGroundAsDefault = false;
        double moreHeight = 0;
    };
    static Settings& settings();
    /// Sets what every area's viewport gains in height.
    static void addMoreHeight(double moreHeight) { settings().moreHeight = moreHeight; }

    PopMenuContenDisplay();

    /// Replaces what shows. Raises a TextMessage for a field of an unknown kind.
    void setUp(const std::optional<PopMenuContent>& content = {},
               std::optional<bool> activateColorDeviderForFieldsBoolean = {});
    /// Gives each field that shows the default of the entry with its label.
    void update(const PopMenuFields& content);
    std::vector<Ref<PopFieldInterface>> getFields() const { return fields_; }
    QVariant getFieldValue(const QString& fieldTitle) const;

    /// Sets what this area's viewport gains in height.
    void localHeight(double H) { localHeight_ = H; }
    /// Fixes the viewport's height for later set-ups; nothing is scaled.
    void setHeight(double height) override { fixedHeight_ = height; }
    /// Moves the viewport with its content.
    void setY(double value) override;
    /// Makes a new scroller for the present extra heights.
    void updateScrollheight();

    QRectF getRectArea() const;
    double contentWidth() const { return marker_->width(); }
    double contentHeight() const { return marker_->height(); }
    /// The height of the empty area, its viewport included.
    double height0() const { return height0_; }
    /// The height of what is laid out, whatever the viewport's.
    double laidOutHeight() const { return laidOutHeight_; }

private:
    void clear();
    Ref<PopFieldInterface> fieldTitled(const QString& title) const;
    // These three answer where the next element goes.
    double placeText(const PopMenuContent& content);
    double placeFields(const PopMenuFields& form, double top, bool striped);
    double placeButtons(const PopMenuContent& content, double top);
    Ref<PopFieldInterface> addField(const PopMenuFields::Entry& entry);
    Ref<PopButton> addButton(const PopMenuContent& content, std::size_t position, double top);
    void startScroller(double contentBottom, bool resetScroll);
    void lockIfShorterThan(double viewportHeight);
    QRectF viewport(double height) const;
    void buttonTapped(const PopButton& button);

    Ref<TextField> mainText_;
    Ref<MovieClip> marker_;
    const Class* buttonClass_ = nullptr;
    const Class* fieldClass_ = nullptr;
    QSizeF authoredSize_;
    double leastTextHeight_ = 0;
    double height0_ = 0;
    double thisY_ = 0;
    double localHeight_ = 0;
    std::optional<double> fixedHeight_;

    /// The display object, the fields and the buttons.
    std::vector<Ref<DisplayObject>> elements_;
    std::vector<Ref<PopFieldInterface>> fields_;
    Ref<ScrollKV> scroller_;
    double laidOutHeight_ = 0;
    /// How far the previous content had moved from the top of the viewport.
    double lastScroll_ = 0;
};

} // namespace tavelin
