#include "screens/pages/FilledFormsLink.h"

#include "screens/elements/ScreenDate.h"
#include "survey/managers/LocalArchivedFeedback.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

void FilledFormsLink::setUp(const LinkData& linkData) {
    myLinkData = linkData;
    const auto record = linkData.dynamicData.as<LocalArchivedFeedback>();
    const ProjectFormFillViewModel& header = *record->form->FormFill;

    gotoAndStop(header.ProjectFormFillStatusType == ProjectFormFillViewModel::completed ? 1 : 2);
    if (const auto busy = getChildByName<MovieClip>("preloader_mc")) {
        busy->setVisible(!record->isOnTheServer());
        if (record->isOnTheServer())
            busy->stop();
    }
    getChildByName<TitleText>("title_mc")->setUp(linkData.name.trimmed());
    getChildByName<TitleText>("date_mc")->setUp(ScreenDate::withTime(header.DeviceStartDateTime),
                                                {.arabicText = false});
}

} // namespace tavelin
