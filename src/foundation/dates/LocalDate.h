#pragma once

#include "runtime/core/Date.h"

namespace tavelin {

/// The application's clock: the server's date, carried forward by the run-time counter, so that
/// changing the device clock does not move it. Until the first `update` it is the device clock.
class LocalDate {
public:
    /// Takes only a date of the years 1900 to 2100, local time; false, with the reason in the log,
    /// for any other, and the clock stays as it was.
    static bool update(Date newDate);
    static Date date();
    static bool isUpdated();
};

} // namespace tavelin
