#pragma once

#include <QString>

namespace tavelin {

class PerformanceTest {
public:
    /// Writes the time since the previous call, or since the start, to the debug log.
    static void traceDelay(const QString& lable = "");
};

} // namespace tavelin
