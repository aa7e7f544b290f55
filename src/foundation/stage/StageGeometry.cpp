#include "foundation/stage/StageGeometry.h"

#include "runtime/core/Numbers.h"

#include <algorithm>

namespace tavelin {

StageGeometry StageGeometry::fit(QSizeF authored, QSizeF screen, double topMargin) {
    const double scale =
        std::min(screen.width() / authored.width(), screen.height() / authored.height());
    const QSizeF size(roundHalfUp(screen.width() / scale), roundHalfUp(screen.height() / scale));
    return {authored, size, scale, topMargin};
}

} // namespace tavelin
