#pragma once

#include "survey/records/MemberSaveLocationModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Posts tracked positions. `data` stays empty.
class SaveLocation final : public CallerOf<QVariantMap> {
public:
    SaveLocation() : CallerOf("/Member/MemberSaveLocation", {}, {.offlineDataIsOK = false}) {}

    void load(const RecordList<MemberSaveLocationModel>& positions) { loadParam(positions); }
};

} // namespace tavelin
