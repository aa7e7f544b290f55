#pragma once

namespace tavelin {

/// The values of `FormItemType` that have a meaning here; a server may send others.
enum class QuestionKind : int {
    SingleChoice = 1,
    MultipleChoice = 2,
    GroupedSingleChoice = 3,
    GroupedMultipleChoice = 4,
    Number = 6,
    /// Asked exactly as `Number` is.
    SecondNumber = 7,
    Text = 8,
    Date = 9,
    DentalChart = 13,
};

} // namespace tavelin
