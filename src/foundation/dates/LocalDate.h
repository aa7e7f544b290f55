#pragma once

#include "runtime/core/Date.h"

namespace tavelin {

/// The application's clock: the server's date, carried forward by the run-time counter, so that
/// changing the device clock does not move it. Until the first `update` it is the device clock.
class LocalDate {
public:
    static void update(Date newDate);
    static Date date();
    static bool isUpdated();
};

} // namespace tavelin
