/*
 * Keeps the trail of followed links in one shared service. pushHistory cuts the trail by the
 * link's level and appends the link; lastPage removes the newest entry and makes the event for the
 * one before. Both first make sure that the trail starts with home, and both announce the change
 * once the trail is complete.
 */
#include "content/navigation/History.h"

#include "content/pages/Contents.h"
#include "runtime/core/Services.h"

#include <algorithm>

namespace tavelin {

namespace {

struct Trail {
    /// Empty only before the first change.
    std::vector<LinkData> links;
    // Set by lastPage alone; a push or reset empties it, which ends the chance to undo.
    std::optional<std::vector<LinkData>> beforeLastPop;
    HistoryDispatcher dispatcher;
};

// The reset sends a change of its own, so a first push is announced twice.
Trail& startedTrail() {
    if (History::length() == 0)
        History::reset();
    return service<Trail>();
}

void announceChange() {
    History::historyDispatcher().dispatchEvent(Event(Event::CHANGE));
}

// Of 5 entries, level 2 keeps 2, -1 keeps 5, -2 keeps 4 and -3 keeps 2. Level 9 also keeps 5, and
// -8 keeps none.
qint64 entriesKept(qint64 length, qint64 level) {
    if (level >= 0)
        return std::min(length, level);
    const qint64 removed = level < -2 ? -level : -level - 1;
    return std::max<qint64>(0, length - removed);
}

} // namespace

const std::vector<LinkData>& History::history() {
    return service<Trail>().links;
}

quint32 History::length() {
    return quint32(history().size());
}

HistoryDispatcher& History::historyDispatcher() {
    return service<Trail>().dispatcher;
}

void History::pushHistory(const LinkData& currentLink) {
    // The link may be one of the entries that are about to go.
    LinkData link = currentLink;
    Trail& trail = startedTrail();
    trail.beforeLastPop.reset();
    trail.links.resize(std::size_t(entriesKept(length(), link.level)));
    trail.links.push_back(std::move(link));
    announceChange();
}

void History::reset() {
    auto& trail = service<Trail>();
    trail.links = {Contents::homeLink()};
    trail.beforeLastPop.reset();
    announceChange();
}

AppEventContent History::lastPage() {
    Trail& trail = startedTrail();
    // Taken even when there is no step to make, so an undo then succeeds and changes nothing.
    trail.beforeLastPop = trail.links;
    const bool stepsBack = backAvailable();
    if (stepsBack)
        trail.links.pop_back();
    announceChange();
    // Skips the history, since the page is already the trail's last entry.
    return AppEventContent(stepsBack ? trail.links.back() : Contents::homeLink(), true);
}

bool History::undoLastPageHisotry() {
    auto& trail = service<Trail>();
    if (trail.beforeLastPop)
        trail.links = *trail.beforeLastPop;
    return trail.beforeLastPop.has_value();
}

bool History::isHistoryContainsThePageNamed(const QString& pageId, quint32 maxDepthToSearch) {
    if (pageId == Contents::homeID)
        return length() == 0 || (length() == 1 && isCurrentPageNamed(pageId));
    const auto first = history().begin();
    return std::any_of(first, first + std::min(length(), maxDepthToSearch),
                       [&](const LinkData& link) { return link.id == pageId; });
}

bool History::isCurrentPageNamed(const QString& pageId) {
    return length() > 0 && history().back().id == pageId;
}

} // namespace tavelin
