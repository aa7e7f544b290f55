#pragma once

#include "screens/pages/TodoPage.h"

namespace tavelin {

/// The selected todo: its descriptions, the forms that are left, and the ways on from there.
class FormDetailPage final : public TodoPage {
public:
    void setUp(const PageData& pageData) override;

private:
    void setUpButtons(const PageData& pageData);
    void addForm(const LinkData& link);
};

} // namespace tavelin
