#pragma once

#include "runtime/display/MovieClip.h"
#include "survey/records/FormItemSelectOptionGenerationDataViewModel.h"
#include "survey/records/FormItemViewModel.h"

namespace tavelin {

class TextField;
class TitleText;

/// One tooth, whose origin lies on its centre line. Its art holds `title_mc` with `title_txt`, and
/// `answer_code_mc` or else the mark `answered_mc`; a frame 2 is its look once it has an answer. A
/// title of several lines goes on `long_title_mc` instead, if there is one, in place of
/// `picture_mc`.
class DentalItem final : public MovieClip {
public:
    DentalItem();

    void setUp(const Ref<FormItemViewModel>& ButtonsSubQuestoin);
    void updateAnswer(const Ref<FormItemSelectOptionGenerationDataViewModel>& selectedItem);

    Ref<FormItemViewModel> buttonSubQuestion;
    /// Empty until one is chosen.
    Ref<FormItemSelectOptionGenerationDataViewModel> myAnswer;

private:
    Ref<TextField> title_;
    Ref<TitleText> code_;
    Ref<DisplayObject> mark_;
};

} // namespace tavelin
