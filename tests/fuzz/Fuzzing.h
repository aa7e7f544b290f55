#pragma once

#include <QByteArray>

namespace tavelin {

/// Each fuzzer defines this. Any error that leaves it counts as a finding.
void fuzz(const QByteArray& input);

/// Reports a finding unless `condition` holds.
void expect(bool condition, const char* promise);

} // namespace tavelin
