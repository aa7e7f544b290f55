#pragma once

#include "screens/pages/TodoPage.h"

namespace tavelin {

/// The filled forms of the selected todo. Its button starts another without asking for a cell or a
/// location, and whether or not any are left.
class LocalFormsPage final : public TodoPage {
public:
    void setUp(const PageData& pageData) override;
};

} // namespace tavelin
