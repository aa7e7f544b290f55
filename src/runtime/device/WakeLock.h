#pragma once

#include <memory>

namespace tavelin {

/// Keeps the screen from going to sleep: `service<WakeLock>()`. Only Android honours it.
class WakeLock {
public:
    virtual ~WakeLock() = default;

    virtual void setHeld(bool held) = 0;

    static std::unique_ptr<WakeLock> createDefault();
};

} // namespace tavelin
