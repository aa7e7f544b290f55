#include "survey/records/LocationCodeViewModel.h"

namespace tavelin {

Ref<LocationCodeViewModel> LocationCodeViewModel::clone() const {
    auto copy = make<LocationCodeViewModel>();
    copy->Id = Id;
    copy->CityNumber = CityNumber;
    copy->AreaNumber = AreaNumber;
    copy->Zone = Zone;
    copy->Block = Block;
    return copy;
}

} // namespace tavelin
