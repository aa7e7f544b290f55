#pragma once

namespace tavelin {

/// The questionnaire's share of `registerScreensClasses`.
void registerQuestionClasses();

} // namespace tavelin
