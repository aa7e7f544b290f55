/*
 * Brings the ways of writing a mobile number to one form. `clearPhoneNumber` strips separators,
 * checks length and digits, and leaves the prefix to `withCountryCode`; a refusal comes back as
 * the text "false", not as an empty one.
 */
#include "content/text/PhoneNumberEditor.h"

#include "content/shaping/UnicodeStatic.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"

#include <cmath>
#include <optional>

namespace tavelin {

namespace {

// Needs at least four characters, which the length check in `clearPhoneNumber` ensures. Longer
// prefixes are tested first, as "098" also begins with "09" and "98" with "9". "09123456789"
// becomes "00989123456789".
std::optional<QString> withCountryCode(const QString& digits) {
    if (digits.startsWith(u"000") || (digits.startsWith(u"0098") && digits.size() < 14))
        return std::nullopt;
    if (digits.startsWith(u"00"))
        return digits;
    if (digits.startsWith(u"098"))
        return digits[3] == u'9' ? std::optional(u'0' + digits) : std::nullopt;
    if (digits.startsWith(u"09"))
        return "0098" + digits.mid(1);
    if (digits.startsWith(u"98"))
        return "00" + digits;
    if (digits.startsWith(u'9'))
        return "0098" + digits;
    return std::nullopt;
}

} // namespace

QString PhoneNumberEditor::clearPhoneNumber(const QString& num) {
    constexpr QLatin1String invalid("false");
    const auto refuse = [&](const char* reason) {
        Log::debug(QLatin1String(reason));
        return invalid;
    };
    QString digits = UnicodeStatic::numberCorrection(num).remove(u' ').remove(u'-');
    if (digits.size() < 10)
        return refuse("The number is to short");
    if (digits.startsWith(u'+'))
        digits.replace(0, 1, QStringLiteral("00"));
    if (std::isnan(toNumber(digits)))
        return refuse("this is not a number");

    // The length check below can only meet numbers that came with "00", since the other branches
    // give more than ten characters.
    const std::optional<QString> international = withCountryCode(digits);
    if (international && international->size() <= 10)
        return refuse("number is to short");
    return international.value_or(invalid);
}

// Keeps the last nine characters, so "00989123456789" gives "09123456789".
QString PhoneNumberEditor::IranMobile(const QString& mobile) {
    return mobile.size() < 9 ? QLatin1String("") : "09" + mobile.right(9);
}

} // namespace tavelin
