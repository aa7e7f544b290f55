/*
 * Gives registerSurveyClasses an empty body, so calling it has no effect.
 */
#include "survey/SurveyClasses.h"

#include "runtime/core/ClassRegistry.h"

namespace tavelin {

void registerSurveyClasses() {}

} // namespace tavelin
