#pragma once

#include "foundation/json/Record.h"
#include "survey/records/AxisViewModel.h"
#include "survey/records/SamplingTableValue.h"
#include "survey/records/SamplingTableViewModel.h"

namespace tavelin {

/// A todo's sampling table with its axes and cells.
struct SamplingTableFormViewModel final : Record {
    bool IsFillingData = false;
    Ref<SamplingTableViewModel> SamplingTable = make<SamplingTableViewModel>();
    /// The columns.
    RecordList<AxisViewModel> XAxis;
    /// The rows.
    RecordList<AxisViewModel> YAxis;
    RecordList<SamplingTableValue> SamplingTableValues;

    quint32 totalRequiredForms() const;
    quint32 leftForms() const;

    Fields fields() const override {
        using R = SamplingTableFormViewModel;
        static constexpr JsonField table[] = {
            field<&R::IsFillingData>("IsFillingData"),
            field<&R::SamplingTable>("SamplingTable"),
            field<&R::XAxis>("XAxis"),
            field<&R::YAxis>("YAxis"),
            field<&R::SamplingTableValues>("SamplingTableValues"),
        };
        return table;
    }
};

} // namespace tavelin
