#pragma once

#include "content/navigation/History.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace tavelin {

/// A link button: a tap opens the page whose id is the clip's name. One with several frames plays
/// to its last while that page is in the history.
class ContentNameDispatcher : public MovieClip {
public:
    /// The name that makes a back button.
    static inline const QString backButtonDispatcher = "backButtonDispatcher";

    /// NaN keeps the level 1, and the depth 0 searches the whole history.
    explicit ContentNameDispatcher(double defaultLinkLevel = NaN,
                                   quint32 maxDepthToSearchOnHistory = 0);

protected:
    virtual void controlHistoryAgain();
    virtual void unLoad();
    virtual void animate();
    virtual void generateLink();

    /// The link's history level.
    qint32 defaultLevel = 1;
    /// The link asks for a reload.
    bool refresh = false;
    bool forceToActLikeBack = false;

private:
    bool isInHistory_ = false;
    quint32 maxDepthToSearchOnHistory_;
};

} // namespace tavelin
