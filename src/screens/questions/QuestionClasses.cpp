/*
 * Enters the questionnaire's page, question views, counter and smaller elements in
 * `ClassRegistry`, each under a dotted text name. The names are plain strings that do not follow
 * the C++ classes: renaming a class leaves its key as it was, and changing a key breaks every
 * lookup that still uses the old spelling.
 */
#include "screens/questions/QuestionClasses.h"

#include "runtime/core/ClassRegistry.h"
#include "screens/pages/QuestionsPage.h"
#include "screens/questions/DentalItem.h"
#include "screens/questions/GozineItem.h"
#include "screens/questions/GroupTextParag.h"
#include "screens/questions/ImageShowBig.h"
#include "screens/questions/ImageShowIcon.h"
#include "screens/questions/MapAndLocations.h"
#include "screens/questions/MyTimer.h"
#include "screens/questions/QuestionButtonLists.h"
#include "screens/questions/QuestionCounter.h"
#include "screens/questions/QuestionCounterItem.h"
#include "screens/questions/QuestionDentalList.h"
#include "screens/questions/QuestionGenerator.h"
#include "screens/questions/QuestionInputDate.h"
#include "screens/questions/QuestionInputText.h"

namespace tavelin {

void registerQuestionClasses() {
    ClassRegistry::add<QuestionsPage>("rudaZevi.ui.pages.questions.QuestionsPage");

    // The prefixes end in a dot, so a class name can be appended directly: the first one here
    // becomes "rudaZevi.ui.questionList.DentalItem".
    const QString list = "rudaZevi.ui.questionList.";
    ClassRegistry::add<DentalItem>(list + "DentalItem");
    ClassRegistry::add<GozineItem>(list + "GozineItem");
    ClassRegistry::add<GroupTextParag>(list + "GroupTextParag");
    ClassRegistry::add<QuestionButtonLists>(list + "QuestionButtonLists");
    ClassRegistry::add<QuestionDentalList>(list + "QuestionDentalList");
    ClassRegistry::add<QuestionGenerator>(list + "QuestionGenerator");
    ClassRegistry::add<QuestionInputDate>(list + "QuestionInputDate");
    ClassRegistry::add<QuestionInputText>(list + "QuestionInputText");

    const QString counter = "rudaZevi.ui.questionCounter.";
    ClassRegistry::add<QuestionCounter>(counter + "QuestionCounter");
    // Both arguments of its constructor have defaults, so a chip can also be made without any; it
    // then has the index 0 and no number to show.
    ClassRegistry::add<QuestionCounterItem>(counter + "QuestionCounterItem");

    // The key does not mirror the source folder: these headers lie beside those of the question
    // views, yet have a prefix of their own.
    const QString elements = "rudaZevi.ui.elements.";
    ClassRegistry::add<ImageShowBig>(elements + "ImageShowBig");
    ClassRegistry::add<ImageShowIcon>(elements + "ImageShowIcon");
    ClassRegistry::add<MapAndLocations>(elements + "MapAndLocations");
    ClassRegistry::add<MyTimer>(elements + "MyTimer");
}

} // namespace tavelin
