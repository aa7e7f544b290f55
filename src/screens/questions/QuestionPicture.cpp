#include "screens/questions/QuestionPicture.h"

#include "foundation/display/Obj.h"
#include "screens/questions/ImageShowBig.h"
#include "screens/questions/ImageShowIcon.h"
#include "survey/rest/RestEvent.h"

namespace tavelin {

QuestionPicture::QuestionPicture(const Ref<DisplayObject>& page)
    : icon_(Obj::findThisClass<ImageShowIcon>(page, true)),
      big_(Obj::findThisClass<ImageShowBig>(page, true)) {
    service_file_->addEventListener(RestEvent::SERVER_RESULT, this, &QuestionPicture::arrived);
    service_file_->addEventListener(RestEvent::CONNECTION_ERROR, this,
                                    [this] { service_file_->reLoad(); });
    Obj::setButton(icon_, {this, [this] { big_->show(); }});
}

void QuestionPicture::show(const RecordList<BinaryDataLiteViewModel>& files) {
    if (!icon_)
        return;
    if (files.empty()) {
        icon_->hide();
        cancel();
        return;
    }
    icon_->waitToLoad();
    // Or it would offer an earlier question's picture until this one is there.
    big_->waitToLoad();
    // The picture of the question that was on screen before is of no more use.
    service_file_->cansel();
    service_file_->load(files.front()->UId);
}

void QuestionPicture::arrived() {
    icon_->load(service_file_->data);
    big_->load(service_file_->data);
}

} // namespace tavelin
