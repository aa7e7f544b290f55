/*
 * Tests texts for their form, takes parts out of addresses, and turns numbers into text and text
 * into numbers or colours. The patterns are static, so they are built on first use and then kept.
 * Most tests tie their pattern to both ends of the text, while `isPhoneNumber` accepts a number
 * anywhere inside it. The time and number formats are handed on to `TimeToString`.
 */
#include "content/text/StringFunctions.h"
#include "foundation/dates/TimeToString.h"
#include "runtime/core/Numbers.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

namespace tavelin {

namespace {

QRegularExpression pattern(const char* source) {
    return QRegularExpression(QLatin1String(source), QRegularExpression::CaseInsensitiveOption);
}

} // namespace

bool StringFunctions::isURL(const QString& str) {
    // The tail can hold the rest of the host, so only its beginning needs a pattern of its own.
    static const QRegularExpression url(QStringLiteral(
        R"(\A(?:[hH][tT][tT][pP][sS]?|[fF][tT][pP])://[\w-]++\.[\w-][\w.,@?^=%&:/~+#-]*+(?<![.,:])\z)"));
    // The possessive quantifiers give nothing back, so a long text that fails does so quickly, and
    // an address ending in a full stop, comma or colon is refused.
    return str.contains(url);
}

bool StringFunctions::isEmail(const QString& email, bool canBeEmpty_p) {
    static const QRegularExpression address = pattern(R"(\A[\w.-]+@\w[\w.-]+\.[\w.-]*[a-z]{2}\z)");
    return email.isEmpty() ? canBeEmpty_p : email.contains(address);
}

bool StringFunctions::isLocation(const QString& str) {
    // Both parts need a decimal point, and neither signs nor spaces are allowed.
    static const QRegularExpression location = pattern(R"(\A\d+\.\d+,\d+\.\d+\z)");
    return str.contains(location);
}

bool StringFunctions::isPhoneNumber(const QString& str) {
    static const QRegularExpression number = pattern(R"((?:\+98|0{1,2}98|0)\d{8,12})");
    return str.contains(number);
}

bool StringFunctions::isMobileNumber(const QString& str) {
    return str.size() == 11 && str.startsWith(u"09") && !std::isnan(toNumber(str));
}

bool StringFunctions::IsValidNationalCode(const QString& nationalCode) {
    static const QRegularExpression tenDigits = pattern(R"(\A\d{10}\z)");
    // Ten equal digits are refused separately because they can satisfy the check digit: for ten
    // ones the sum is 54, the rest 10, and 11 - 10 is 1.
    if (!nationalCode.contains(tenDigits) || nationalCode.count(nationalCode[0]) == 10)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += nationalCode[i].digitValue() * (10 - i);
    const int rest = sum % 11;
    // A rest of 0 or 1 stands for itself, since 11 minus it would not be a single digit.
    return nationalCode[9].digitValue() == (rest < 2 ? rest : 11 - rest);
}

QString StringFunctions::findMainDomain(const QString& url, bool removeHTTPPart) {
    // Stops at the first slash or colon after the scheme, which leaves out port and path.
    static const QRegularExpression domain = pattern(R"(\A(?:https?://)?[^/:\r\n]+)");
    static const QRegularExpression prefix = pattern(R"(https?://|www\.)");
    QString found = domain.match(url).captured().toLower();
    return removeHTTPPart ? found.remove(prefix) : found;
}

int StringFunctions::findPortOfURL(const QString& url) {
    // The digits must be followed by a slash. No match, port 0 and a number too large for `int`
    // all read as 0 and give -1.
    static const QRegularExpression group = pattern(R"(:(\d+)/)");
    const int port = group.match(url).captured(1).toInt();
    return port == 0 ? -1 : port;
}

QString StringFunctions::timeInString(double seconds) {
    return TimeToString::timeInString(seconds);
}

QString StringFunctions::numToString(double num, int numberLenght) {
    return TimeToString::numToString(num, numberLenght);
}

QString StringFunctions::currancyPrint(const QString& inputcurencynumber) {
    QString text = inputcurencynumber;
    const qsizetype point = text.indexOf(u'.');
    // Goes from right to left, so an inserted comma does not shift the places still to come.
    // "1234567.5" becomes "1,234,567.5"; the digit test keeps a comma from following the sign in
    // "-123456".
    for (qsizetype at = (point < 0 ? text.size() : point) - 3; at > 0 && text.at(at - 1).isDigit();
         at -= 3)
        text.insert(at, u',');
    return text;
}

QString StringFunctions::currancyPrint(double inputcurencynumber) {
    return currancyPrint(numberToText(inputcurencynumber));
}

QString StringFunctions::fileSizeInString(double fileSizeInByte) {
    if (std::isnan(fileSizeInByte))
        return QLatin1String("");
    constexpr QStringView units = u"BKMG";
    qsizetype unit = 0;
    // Steps are of 1000 and end at G: 1500000 becomes 1.5 and then "2 M", and 5e12 gives "5000 G".
    for (; fileSizeInByte >= 1000 && unit + 1 < units.size(); ++unit)
        fileSizeInByte /= 1000;
    return numberToText(roundHalfUp(fileSizeInByte)) + u' ' + units[unit];
}

double StringFunctions::returnLasNumberPartInInteger(const QString& str) {
    qsizetype first = str.size();
    // Walks back over the digits at the end, so "page12" gives 12.
    while (first > 0 && str[first - 1] >= u'0' && str[first - 1] <= u'9')
        --first;
    return toNumber(QStringView(str).mid(first));
}

quint32 StringFunctions::stringToColor(const QString& str) {
    quint32 sum = 0;
    for (const QChar character : str)
        sum = toUint32(sum + character.unicode() * 17.7589894);
    // The last decimal digit of the sum alone picks the colour, so there are at most ten. Digit 0
    // gives 0x404040.
    const quint32 digit = sum % 10;
    const auto channel = [digit](double factor, double limit) {
        return toUint32(std::fmod(digit * factor, limit) + 64);
    };
    return channel(87789.15484848, digit <= 3 ? 2752 : 10) * 65536 +
           channel(55.15641498, digit >= 4 && digit <= 6 ? 192 : 10) * 256 +
           channel(99.3894516, digit > 6 ? 192 : 10);
}

QString StringFunctions::randomString(int len) {
    constexpr QStringView characters =
        u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString result;
    // `bounded` excludes its upper limit, which keeps the index inside. A `len` of 0 or less gives
    // an empty text.
    for (int i = 0; i < len; ++i)
        result += characters[QRandomGenerator::global()->bounded(int(characters.size()))];
    return result;
}

} // namespace tavelin
