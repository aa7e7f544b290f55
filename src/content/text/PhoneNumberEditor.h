#pragma once

#include <QString>

namespace tavelin {

/// Iranian mobile numbers.
class PhoneNumberEditor {
public:
    /// The international form, "0098" and ten digits, or the text "false". A number of another
    /// country that begins with "00" or "+" passes.
    static QString clearPhoneNumber(const QString& num);
    /// The national form; empty when `mobile` is too short.
    static QString IranMobile(const QString& mobile);
};

} // namespace tavelin
