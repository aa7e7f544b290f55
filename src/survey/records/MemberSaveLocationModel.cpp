#include "survey/records/MemberSaveLocationModel.h"

#include "runtime/core/Numbers.h"

namespace tavelin {

MemberSaveLocationModel::MemberSaveLocationModel(const QString& memberId,
                                                 std::optional<Date> logDateTime, double longitude,
                                                 double latitude) {
    if (memberId.isNull())
        return;
    MemberUIdAuth = memberId;
    Longitude = numberToText(longitude);
    Latitude = numberToText(latitude);
    _logDateTimeLocal = logDateTime;
}

} // namespace tavelin
