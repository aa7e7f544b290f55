#pragma once

#include "widgets/lists/LinkItem.h"

namespace tavelin {

/// A row of the location choice.
class LocationItem final : public LinkItem {
public:
    void setUp(const LinkData& linkData) override;

protected:
    void activateClick() override;
};

} // namespace tavelin
