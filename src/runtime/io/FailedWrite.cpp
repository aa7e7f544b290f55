#include "runtime/io/FailedWrite.h"

#include <cerrno>

namespace tavelin {

FailedWrite::Cause FailedWrite::causeOf(const std::error_code& code) {
    if (code == std::errc::no_space_on_device)
        return Cause::NoRoom;
#ifdef EDQUOT
    // A quota is room that this user lacks; the standard names no condition for it.
    if (code.value() == EDQUOT &&
        (code.category() == std::generic_category() || code.category() == std::system_category()))
        return Cause::NoRoom;
#endif
    return Cause::Refused;
}

} // namespace tavelin
