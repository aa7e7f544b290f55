#pragma once

#include "survey/managers/LocalArchivedFeedback.h"
#include "widgets/lists/LinkItem.h"

namespace tavelin {

/// A row of a list of filled forms: frame 1 for a completed form, 2 for any other. It is busy until
/// the server holds the form and all its files, also when that happens while it is shown.
class FilledFormsLink final : public LinkItem {
public:
    void setUp(const LinkData& linkData) override;

    double height() const override { return getChildByName("back_mc")->height(); }

private:
    void showSending();

    Ref<LocalArchivedFeedback> record_;
};

} // namespace tavelin
