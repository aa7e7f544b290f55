#pragma once

#include "content/navigation/MenuEvent.h"
#include "content/pages/DisplayPageInterface.h"
#include "runtime/display/MovieClip.h"

namespace tavelin {

/// A page with hooks for its record, its menu and its end.
class PageContentBaseClass : public MovieClip, public DisplayPageInterface {
public:
    PageContentBaseClass();

    void setUp(const PageData& /*pageData*/) override {}

protected:
    virtual void menuIsReady(MenuEvent& /*event*/) {}
    /// The page is leaving the stage. An override calls this one too.
    virtual void UnLoad(Event& event);
};

} // namespace tavelin
