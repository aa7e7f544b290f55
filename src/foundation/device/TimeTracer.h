#pragma once

#include <QString>

namespace tavelin {

class TimeTracer {
public:
    /// Writes `id` with the time since the previous call to the debug log, or to a message box.
    static void tr(const QString& id, bool useAlert = false);
};

} // namespace tavelin
