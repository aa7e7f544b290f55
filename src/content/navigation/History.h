#pragma once

#include "content/navigation/AppEventContent.h"
#include "runtime/core/EventDispatcher.h"

namespace tavelin {

using HistoryDispatcher = EventDispatcher;

/// The links that led to the current page, oldest first. It starts with the home link at its first
/// change, and is never saved.
class History {
public:
    static constexpr quint32 anyDepth = 4294967295;

    static const std::vector<LinkData>& history();
    static quint32 length();
    /// Sends Event::CHANGE after every push, back step and reset.
    static HistoryDispatcher& historyDispatcher();

    /// Adds the link after removing, by its level: nothing for -1, the newest entry for -2, the
    /// newest k for a lower -k, and all but the first n for n of 0 or more.
    static void pushHistory(const LinkData& currentLink);
    static void reset();

    static bool backAvailable() { return length() > 1; }
    /// Steps back and gives the event for the page before; the home page's when there is none.
    static AppEventContent lastPage();
    /// Brings back the history from before the last `lastPage`, without a notice. False when a push
    /// or reset came since.
    static bool undoLastPageHisotry();

    /// The home page counts only while the history holds nothing else.
    static bool isHistoryContainsThePageNamed(const QString& pageId,
                                              quint32 maxDepthToSearch = anyDepth);
    static bool isCurrentPageNamed(const QString& pageId);
};

} // namespace tavelin
