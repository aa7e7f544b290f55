#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// One server message of a reply envelope.
struct ClientMessageViewModel final : Record {
    int Type = 0;
    QString Message;

    Fields fields() const override {
        using R = ClientMessageViewModel;
        static constexpr JsonField table[] = {
            field<&R::Type>("Type"),
            field<&R::Message>("Message"),
        };
        return table;
    }
};

} // namespace tavelin
