#include "screens/questions/MapAndLocations.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "survey/rest/RestEvent.h"
#include "widgets/elements/LightImage.h"
#include "widgets/gestures/zoomer2.h"
#include "widgets/popup/Hints.h"

namespace tavelin {

namespace {

constexpr qint64 retryDelay = 10'000;

} // namespace

MapAndLocations::MapAndLocations() {
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] {
        if (service_map_)
            service_map_->cansel();
    });
}

void MapAndLocations::setUp(const Ref<TodoFormViewModel>& todo) {
    service_map_ = make<FilesBinaryData>();
    service_map_->addEventListener(RestEvent::SERVER_RESULT, this, &MapAndLocations::showMap);
    // A map that is more than the device takes would come no smaller ten seconds later; it is
    // asked for again when the overlay is next set up.
    service_map_->addEventListener(RestEvent::CONNECTION_ERROR, this, [this] {
        if (!service_map_->replyTooLarge())
            service_map_->reLoad(retryDelay);
    });
    hasMap_ = todo && !todo->TodoFileUId().isNull();
    if (hasMap_)
        service_map_->load(todo->TodoFileUId());
}

void MapAndLocations::show2(bool instanceShow) {
    if (!hasMap_)
        return Hints::show(Contents::lang().t["todo_has_no_map"]);
    slideIn();
    if (instanceShow) {
        gotoAndStop(totalFrames());
        setVisible(true);
    }
}

void MapAndLocations::showMap() {
    showPicture(service_map_->data);
    zoomer2::zoomAct(picture(), pictureArea());
}

} // namespace tavelin
