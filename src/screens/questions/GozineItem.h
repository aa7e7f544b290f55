#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/display/SingleTaps.h"
#include "survey/records/FormItemSelectOptionGenerationDataViewModel.h"
#include "survey/records/FormItemViewModel.h"

namespace tavelin {

class TextParag;

/// An option button: not selected on frame 1, selected on frame 2. A tap only sends a GozineEvent;
/// the second tap of a double tap sends none. Its art holds `area_mc` and a paragraph.
class GozineItem final : public MovieClip {
public:
    using Option = FormItemSelectOptionGenerationDataViewModel;

    GozineItem();

    /// Binds `gozineData` to the sub-question, so it must be a copy of the button's own.
    void setUp(const Ref<Option>& gozineData,
               const Ref<FormItemViewModel>& buttonsSubQuestoin = nullptr);
    /// Changes what the button shows; the option keeps its title.
    void changeTitle(const QString& newTitle);

    void select() { gotoAndStop(2); }
    void deselect() { gotoAndStop(1); }
    bool isSelected() const { return currentFrame() == 2; }

    double height() const override { return area_->height(); }
    int id() const { return data->SelectOptionId; }
    int groupId() const { return data->GroupId; }
    const QString& title() const { return data->getTitle(); }

    Ref<Option> data;

private:
    void tapped();

    Ref<DisplayObject> area_;
    SingleTaps taps_;
    Ref<TextParag> paragraph_;
};

} // namespace tavelin
