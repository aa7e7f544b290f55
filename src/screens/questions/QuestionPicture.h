#pragma once

#include "survey/callers/FilesBinaryData.h"
#include "survey/records/BinaryDataLiteViewModel.h"

namespace tavelin {

class DisplayObject;
class ImageShowBig;
class ImageShowIcon;

/// Fetches the current question's picture for a page's picture icon and big picture. It does
/// nothing on a page without the icon.
class QuestionPicture final : public Object {
public:
    explicit QuestionPicture(const Ref<DisplayObject>& page);

    /// Shows the first of a question's files; without any, hides the icon and asks no further.
    void show(const RecordList<BinaryDataLiteViewModel>& files);
    void cancel() { service_file_->cansel(); }

private:
    void arrived();

    Ref<ImageShowIcon> icon_;
    Ref<ImageShowBig> big_;
    Ref<FilesBinaryData> service_file_ = make<FilesBinaryData>(true);
};

} // namespace tavelin
