#pragma once

#include <QString>

#include <memory>

namespace tavelin {

/// The platform's message box with one button: `service<SystemAlert>()`.
class SystemAlert {
public:
    virtual ~SystemAlert() = default;

    /// Returns at once; timers and frames go on behind the box. `text` is never read as markup.
    virtual void show(const QString& text) = 0;

    static std::unique_ptr<SystemAlert> createDefault();
};

} // namespace tavelin
