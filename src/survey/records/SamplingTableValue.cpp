#include "survey/records/SamplingTableValue.h"

#include "runtime/core/Errors.h"

namespace tavelin {

void SamplingTableValue::setValue(const QString& value) {
    value_ = value;
    required_ = toNumber(value);
}

bool SamplingTableValue::isItFreeToSelect() const {
    if (qIsNaN(required_))
        throw TextMessage("the table value is not countable");
    return required_ > FillCount;
}

int SamplingTableValue::leftForms() const {
    return qMax(0, toInt32(required_ - FillCount));
}

} // namespace tavelin
