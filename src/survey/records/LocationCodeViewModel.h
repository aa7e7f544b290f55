#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// A block of a city.
struct LocationCodeViewModel final : Record {
    QString Id;
    int CityNumber = 0;
    int AreaNumber = 0;
    int Zone = 0;
    int Block = 0;

    Ref<LocationCodeViewModel> clone() const;

    Fields fields() const override {
        using R = LocationCodeViewModel;
        static constexpr JsonField table[] = {
            field<&R::Id>("Id"),
            field<&R::CityNumber>("CityNumber"),
            field<&R::AreaNumber>("AreaNumber"),
            field<&R::Zone>("Zone"),
            field<&R::Block>("Block"),
        };
        return table;
    }
};

} // namespace tavelin
