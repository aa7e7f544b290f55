#include "screens/pages/FeedbackMap.h"

#include "content/language/Language.h"
#include "content/navigation/TitleEvent.h"
#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "screens/elements/PreLoaderClass.h"
#include "survey/callers/FilesBinaryData.h"
#include "survey/records/TodoFormViewModel.h"
#include "survey/rest/RestEvent.h"
#include "widgets/elements/LightImage.h"
#include "widgets/elements/TitleText.h"
#include "widgets/gestures/zoomer2.h"

namespace tavelin {

void FeedbackMap::setUp(const PageData& /*pageData*/) {
    const Ref<TodoFormViewModel> todo = selectedTodo();
    if (!todo)
        return;
    caller_ = make<FilesBinaryData>();
    // Listens before load() is called, so that no result can come unheard.
    caller_->addEventListener(RestEvent::SERVER_RESULT, this, &FeedbackMap::showMap);
    if (!todo->TodoFileUId().isNull())
        caller_->load(todo->TodoFileUId());
    else
        showNoMap();
    dispatchEvent(TitleEvent(todo->FormTitle));
}

void FeedbackMap::showNoMap() {
    Obj::findThisClass<PreLoaderClass>(this)->setVisible(false);
    const Ref<Sprite> notice = getChildByName<Sprite>("no_map_mc");
    notice->setVisible(true);
    Obj::findThisClass<TitleText>(notice)->setUp(Contents::lang().t["todo_has_no_map"]);
}

void FeedbackMap::showMap() {
    const Ref<DisplayObject> area = getChildByName("area_mc");
    const double width = Contents::config().pageRect().width();
    // The page's origin is at its horizontal centre: a width of 768 gives a box from -384 to 384.
    const QRectF box(-width / 2, area->y(), width, area->height());

    const auto map = addChild(make<LightImage>());
    map->preloader = Obj::findThisClass<PreLoaderClass>(this);
    map->setUpBytes(caller_->data, {.loadInThisArea = true,
                                    .imageW = box.width(),
                                    .imageH = box.height(),
                                    .X = box.x(),
                                    .Y = box.y()});
    // Keeps a picture that is zoomed beyond the box from covering the rest of the page.
    map->setMask(area);
    zoomer2::zoomAct(map, box);
}

} // namespace tavelin
