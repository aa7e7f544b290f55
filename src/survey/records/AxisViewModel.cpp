#include "survey/records/AxisViewModel.h"

namespace tavelin {

QString AxisViewModel::tableTitle() const {
    if (!Text.isNull())
        return Text;
    if (!Title.isNull())
        return Title;
    return Min != 0 && Max != 0 ? QStringLiteral("%1-%2").arg(Min).arg(Max) : QStringLiteral("");
}

} // namespace tavelin
