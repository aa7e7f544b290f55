/*
 * Holds a table's cell entries in a plain list, searched from the front, in which addData keeps
 * each cell unique.
 */
#include "screens/table/TableContent.h"

#include "screens/table/TableConstants.h"

namespace tavelin {

void TableContent::addData(quint32 Vid, quint32 Hid, const QString& Title,
                           std::optional<quint32> Color) {
    // The replacement goes to the end of the list, and pointers that find gave out earlier may no
    // longer hold.
    if (const ContentValue* earlier = find(Vid, Hid))
        contentList_.erase(contentList_.begin() + (earlier - contentList_.data()));
    contentList_.push_back(
        {Vid, Hid, Title, Color.value_or(TableConstants::settings().Color_backBoxColor)});
}

const ContentValue* TableContent::find(quint32 Vid, quint32 Hid) const {
    for (const ContentValue& entry : contentList_) {
        if (entry.vid == Vid && entry.hid == Hid)
            return &entry;
    }
    return nullptr;
}

} // namespace tavelin
