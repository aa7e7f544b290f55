/*
 * Compares the clock with the time of the last tap that counted; a refused tap leaves that time
 * unchanged.
 */
#include "runtime/display/SingleTaps.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"

namespace tavelin {

bool SingleTaps::take() {
    const qint64 now = service<Clock>().elapsed();
    if (last_ && now - *last_ < Stage::doubleClickInterval())
        return false;
    last_ = now;
    return true;
}

} // namespace tavelin
