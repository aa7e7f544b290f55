#pragma once

#include "screens/pages/FilledFormsList.h"
#include "shell/containers/PageContentBaseClass.h"

namespace tavelin {

/// All of the member's filled forms.
class LocalFormsPageFull final : public PageContentBaseClass {
public:
    void setUp(const PageData& /*pageData*/) override { showFilledForms(*this); }
};

} // namespace tavelin
