#pragma once

#include <QtGlobal>

namespace tavelin {

/// The kinds of field in a dialog's form.
struct PopMenuFieldTypes {
    static constexpr quint32 STRING = 0;
    static constexpr quint32 DATE = 1;
    static constexpr quint32 TIME = 2;
    /// A text field that acts as one button.
    static constexpr quint32 CLICK = 3;
    static constexpr quint32 PHONE = 4;
    /// A text field that steps through its options when tapped.
    static constexpr quint32 RadioButton = 5;
    static constexpr quint32 BOOLEAN = 6;

    static PopMenuFieldTypes stringType() { return {STRING}; }
    static PopMenuFieldTypes dateType() { return {DATE}; }
    static PopMenuFieldTypes timeType() { return {TIME}; }

    quint32 type = STRING;
};

} // namespace tavelin
