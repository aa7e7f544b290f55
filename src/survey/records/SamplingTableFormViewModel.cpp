#include "survey/records/SamplingTableFormViewModel.h"

namespace tavelin {

quint32 SamplingTableFormViewModel::totalRequiredForms() const {
    quint32 total = 0;
    for (const Ref<SamplingTableValue>& cell : SamplingTableValues)
        total += cell->totalRequiredForms();
    return total;
}

quint32 SamplingTableFormViewModel::leftForms() const {
    quint32 left = 0;
    for (const Ref<SamplingTableValue>& cell : SamplingTableValues)
        left += quint32(cell->leftForms());
    return left;
}

} // namespace tavelin
