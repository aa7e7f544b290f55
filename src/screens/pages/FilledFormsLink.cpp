#include "screens/pages/FilledFormsLink.h"

#include "screens/elements/ScreenDate.h"
#include "survey/managers/LocalArchivedFeedback.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

void FilledFormsLink::setUp(const LinkData& linkData) {
    myLinkData = linkData;
    record_ = linkData.dynamicData.as<LocalArchivedFeedback>();
    const ProjectFormFillViewModel& header = *record_->form->FormFill;

    gotoAndStop(header.ProjectFormFillStatusType == ProjectFormFillViewModel::completed ? 1 : 2);
    getChildByName<TitleText>("title_mc")->setUp(linkData.name.trimmed());
    getChildByName<TitleText>("date_mc")->setUp(ScreenDate::withTime(header.DeviceStartDateTime),
                                                {.arabicText = false});
    // The upload goes on while the list is shown, and the record is the uploader's own.
    showSending();
    if (!record_->isOnTheServer())
        addEventListener(Event::ENTER_FRAME, this, &FilledFormsLink::showSending);
}

void FilledFormsLink::showSending() {
    const bool isOnTheServer = record_->isOnTheServer();
    if (const auto busy = getChildByName<MovieClip>("preloader_mc")) {
        busy->setVisible(!isOnTheServer);
        if (isOnTheServer)
            busy->stop();
    }
    // A form that the server holds stays there.
    if (isOnTheServer)
        removeEventListener(Event::ENTER_FRAME, this, &FilledFormsLink::showSending);
}

} // namespace tavelin
