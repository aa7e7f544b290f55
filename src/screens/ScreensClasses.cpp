#include "screens/ScreensClasses.h"

#include "runtime/core/ClassRegistry.h"
#include "screens/elements/PreLoaderClass.h"
#include "screens/questions/QuestionClasses.h"

namespace tavelin {

void registerScreensClasses() {
    const QString elements = "rudaZevi.ui.elements.";
    ClassRegistry::add<PreLoaderClass>(elements + "PreLoaderClass");

    registerQuestionClasses();
}

} // namespace tavelin
