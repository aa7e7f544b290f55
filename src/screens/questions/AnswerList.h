#pragma once

#include "survey/records/ProjectFormFillFormItemViewModel.h"

#include <algorithm>

namespace tavelin {

using Answer = ProjectFormFillFormItemViewModel;

/// The answers of one interview, which the sequencer shares with every view. A record is appended
/// or removed but never edited, so a copy of the list stays as it was taken.
struct AnswerList final : Object {
    bool switchesOff(int formItemId) const {
        return std::any_of(records.begin(), records.end(), [&](const Ref<Answer>& record) {
            return record->isDisabledByMe(formItemId);
        });
    }

    RecordList<Answer> records;
};

} // namespace tavelin
