#pragma once

#include "content/navigation/AppEvent.h"
#include "content/pages/PageData.h"

#include <optional>

namespace tavelin {

/// The request to follow a link.
class AppEventContent : public AppEvent {
public:
    /// Without a link the event has an empty page record and skips the history. A link to the home
    /// page always gets level 0.
    explicit AppEventContent(const std::optional<LinkData>& pageLink, bool skipHistory = false,
                             bool reload = false);

    /// Looks the page up again; by the link's id when none is given.
    void updateMyPageData(const QString& pageId = {}, const Ref<Object>& dynamicData = nullptr);

    std::shared_ptr<AppEvent> keep() const override;
    const PageData* page() const override { return &pageData; }

    /// The link of the last event that was made, sent or not.
    static const std::optional<LinkData>& currentLink();
    /// Its id, or the home id when there is none.
    static QString currentPage();
    /// Both forward to History.
    static bool backAvailable();
    static AppEventContent lastPage();

    LinkData linkData;
    /// The translated target page with the link's dynamic data; otherwise empty when the link names
    /// no page, as a list row's does not.
    PageData pageData;
    bool SkipHistory;
};

} // namespace tavelin
