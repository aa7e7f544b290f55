#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// The optional body of the messages request.
struct MessageRequestViewModel final : Record {

    Fields fields() const override { return {}; }
};

} // namespace tavelin
