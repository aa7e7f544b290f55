#include "survey/records/SamplingTableValue.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

namespace tavelin {

void SamplingTableValue::setValue(const QString& value) {
    value_ = value;
    required_ = toNumber(value);
}

bool SamplingTableValue::isItFreeToSelect() const {
    if (qIsNaN(required_))
        throw TextMessage("the table value is not countable");
    return !isAbsurd() && required_ > FillCount;
}

int SamplingTableValue::leftForms() const {
    return isAbsurd() ? 0 : qMax(0, toInt32(required_ - FillCount));
}

QString SamplingTableValue::countText() const {
    return isAbsurd() ? QStringLiteral("0/0") : QString::number(FillCount) + u'/' + Value();
}

void SamplingTableValue::readFillCount(JsonReader& reader, Record& record) {
    auto& cell = static_cast<SamplingTableValue&>(record);
    double count = 0;
    reader.read(count);
    cell.absurdFillCount_ = !isCount(count);
    if (cell.absurdFillCount_)
        Log::warning(QStringLiteral("Cell %1, %2 has an absurd fill count: %3")
                         .arg(cell.x)
                         .arg(cell.y)
                         .arg(numberToText(count)));
    cell.FillCount = cell.absurdFillCount_ ? 0 : toUint32(count);
}

} // namespace tavelin
