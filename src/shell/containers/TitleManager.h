#pragma once

#include "content/navigation/AppEvent.h"
#include "runtime/display/MovieClip.h"

#include <optional>

namespace tavelin {

/// The title bar, hidden on frame 1 and shown on its last. It plays out, takes the new title and
/// plays in; at home it stays out. The title goes on the first TitleText inside it, else on the
/// first TextParag. A title of a language that reads from the left stands in the middle of the
/// screen.
class TitleManager : public MovieClip {
public:
    struct Settings {
        /// Shortens a title that is too long instead of only shrinking it.
        bool splitLargeTitles = false;
    };
    static Settings& settings();
    /// The event whose title is on the bar, or on its way out.
    static const AppEvent& currentEvent();

    TitleManager();

    /// With `forceToRefresh` the title changes even though the page id does not.
    void setUp(std::shared_ptr<AppEvent> newEvent, bool forceToRefresh = false);
    const AppEvent& toEvent() const { return *toEvent_; }
    void setTitle(const QString& text);

    /// Whether titles are shaped.
    bool isArabic = true;

private:
    struct Drawn {
        double x;
        double width;
    };
    struct Placed {
        double x;
        double width;
        bool isCentred;
        bool operator==(const Placed&) const = default;
    };

    void step();
    /// Where the title's line stands for the direction of the language.
    void placeLine();

    std::shared_ptr<AppEvent> toEvent_ = std::make_shared<AppEvent>();
    QString title_;
    std::optional<Drawn> drawn_;
    std::optional<Placed> placed_;
};

} // namespace tavelin
