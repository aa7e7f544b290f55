#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// The server's own description of a sampling table.
struct SamplingTableViewModel final : Record {
    int Id = 0;
    int SamplingTypeCode = 0;
    QString Name;
    QString XAxisModelJson;
    QString YAxisModelJson;

    Fields fields() const override {
        using R = SamplingTableViewModel;
        static constexpr JsonField table[] = {
            field<&R::Id>("Id"),
            field<&R::SamplingTypeCode>("SamplingTypeCode"),
            field<&R::Name>("Name"),
            field<&R::XAxisModelJson>("XAxisModelJson"),
            field<&R::YAxisModelJson>("YAxisModelJson"),
        };
        return table;
    }
};

} // namespace tavelin
