#pragma once

#include <QtGlobal>

#include <optional>

namespace tavelin {

/// Tells a tap from the second tap of a double tap. A control whose tap chooses, takes back or
/// moves on asks it at every tap, so that a finger that lands twice in a moment acts once.
class SingleTaps {
public:
    /// False for a tap that follows the last one that counted within the platform's double-click
    /// interval; it does not count. A later tap counts again.
    bool take();

private:
    /// On the application's clock.
    std::optional<qint64> last_;
};

} // namespace tavelin
