#pragma once

#include "runtime/core/Event.h"

#include <memory>

namespace tavelin {

class AppEventContent;
struct PageData;

/// A request for a page, or a step of the start-up. Bubbles to the application's root.
class AppEvent : public Event {
public:
    static constexpr EventType PAGE_CHANGES = "PAGE_CHANGES";
    static constexpr EventType APP_STARTS = "APP_STARTS";
    static constexpr EventType HOME_IS_READY = "HOME_IS_READY";
    static constexpr EventType MAIN_ANIM_IS_READY = "MAIN_ANIM_IS_READY";

    /// Type and id of the home page.
    static inline const QString home = "home";
    /// The id that opens the developer pop-up.
    static inline const QString developer_static_pageid = "developer_static_page";
    /// The type of a request to rebuild the page that is shown.
    static inline const QString refresh = "ReffreshCurrentPage";

    /// Without `pageID`, the id is the type.
    explicit AppEvent(const QString& pageType = home, EventType eventType = PAGE_CHANGES,
                      const QString& pageID = notSet_, bool reloadNeeded = false);

    static AppEventContent refreshEvent();
    static bool isRefereshEvent(const AppEvent* event);

    /// A plain AppEvent, without link or page record.
    AppEvent clone() const { return AppEvent(myType, type(), myID, reload); }
    /// A whole copy, for keeping beyond the dispatch.
    virtual std::shared_ptr<AppEvent> keep() const { return std::make_shared<AppEvent>(*this); }
    /// Null unless the event carries a page record.
    virtual const PageData* page() const { return nullptr; }

    QString myType;
    QString myID;
    /// Rebuilds the page even when it is already shown.
    bool reload;

private:
    static inline const QString notSet_ = "id_not_set";
};

} // namespace tavelin
