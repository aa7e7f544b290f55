/*
 * Turns attribute strings into text, numbers, colours, flags and choices. The typed readers get
 * their raw value from text, which fills in parameters and strikes the name off `unread_`; what is
 * left on that list at the end is what rejectUnread reports. Expression evaluates arithmetic by
 * recursive descent, and a malformed part becomes a NaN that travels up through the sums to the
 * caller.
 */
#include "runtime/art/Attributes.h"

#include "runtime/art/Theme.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"

#include <cmath>

namespace tavelin {

namespace {

// Letters, digits and dots make up a word, so in "$w-4" a scan from 1 stops at 2 and gives the
// name "w".
qsizetype wordEnd(QStringView text, qsizetype from) {
    while (from < text.size() && (text[from].isLetterOrNumber() || text[from] == u'.'))
        ++from;
    return from;
}

/// Works out an arithmetic expression; NaN when it is malformed.
class Expression {
public:
    explicit Expression(QStringView text) : rest_(text) {}

    // Consumes the text, so it can be asked once. Whatever is left after a complete sum makes the
    // whole malformed: "2 3" is NaN, not 2.
    double value() {
        const double result = sum();
        return rest_.trimmed().isEmpty() ? result : NaN;
    }

private:
    bool take(char16_t sign) {
        // Trims even when the sign does not match; factor relies on this to find its word without
        // leading spaces.
        rest_ = rest_.trimmed();
        if (!rest_.startsWith(sign))
            return false;
        rest_ = rest_.sliced(1);
        return true;
    }

    QString takeWord() {
        const qsizetype length = wordEnd(rest_, 0);
        return std::exchange(rest_, rest_.sliced(length)).first(length).toString();
    }

    double sum() {
        for (double result = product();;) {
            if (take(u'+'))
                result += product();
            else if (take(u'-'))
                result -= product();
            else
                return result;
        }
    }

    // Finishes its factors before sum goes on, so "2+3*4" is 14. Equal ranks go from left to
    // right: "8/4/2" is 1.
    double product() {
        for (double result = factor();;) {
            if (take(u'*'))
                result *= factor();
            else if (take(u'/'))
                result /= factor();
            else
                return result;
        }
    }

    // A minus negates just the factor after it, which also allows "4*-2". A missing operand or
    // closing parenthesis gives NaN.
    double factor() {
        if (take(u'-'))
            return -factor();
        if (take(u'(')) {
            const double inner = sum();
            return take(u')') ? inner : NaN;
        }
        const QString word = takeWord();
        // A theme measure takes precedence over reading the word as a number.
        return word.isEmpty() ? NaN : service<Theme>().measure(word).value_or(toNumber(word));
    }

    QStringView rest_;
};

} // namespace

QString Attributes::text(const QString& name, const std::optional<QString>& fallback) {
    if (!has(name)) {
        if (!fallback)
            node_.fail(QStringLiteral("<%1> needs the attribute %2").arg(node_.tag, name));
        return *fallback;
    }
    unread_.removeOne(name);
    QString value = node_.attributes[name];
    for (qsizetype at = value.indexOf(u'$'); at >= 0; at = value.indexOf(u'$', at)) {
        const QString parameter = value.sliced(at + 1, wordEnd(value, at + 1) - at - 1);
        if (!parameters_.contains(parameter))
            node_.fail(QStringLiteral("there is no parameter %1").arg(parameter));
        QString filling = parameters_[parameter];
        // Inside a longer expression a parameter counts as one number, whatever it is made of.
        if (value.size() > parameter.size() + 1) {
            // Keeps the parameter's own precedence: with w as "10+2", "$w*2" becomes "12*2" and so
            // 24, where plain insertion would give 14. A filling that is no arithmetic, such as a
            // colour name, goes in as it is.
            if (const double number = Expression(filling).value(); std::isfinite(number))
                filling = numberToText(number);
        }
        value.replace(at, parameter.size() + 1, filling);
        // Continues behind the filling, so a "$" inside it is not expanded again.
        at += filling.size();
    }
    return value;
}

double Attributes::number(const QString& name, std::optional<double> fallback) {
    // Without a fallback a missing attribute goes on to text, which fails the element.
    if (!has(name) && fallback)
        return *fallback;
    const QString source = text(name);
    const double value = Expression(source).value();
    // Catches NaN from malformed text and also infinity, as from "1/0".
    if (!std::isfinite(value))
        reject(name, QStringLiteral("a number"));
    return value;
}

QColor Attributes::color(const QString& name, std::optional<QColor> fallback) {
    if (!has(name) && fallback)
        return *fallback;
    const QString value = text(name);
    if (value == u"none")
        return Qt::transparent;
    // An unknown theme name ends as a default QColor, which is invalid and so rejected below. The
    // transparent colour of "none" is a valid one.
    const QColor color =
        value.startsWith(u'#') ? QColor(value) : service<Theme>().color(value).value_or(QColor());
    if (!color.isValid())
        reject(name, QStringLiteral("a colour"));
    return color;
}

bool Attributes::flag(const QString& name, bool fallback) {
    // The position in the list is the truth value, and any other word is rejected.
    return has(name) ? choice(name, {"false", "true"}) == 1 : fallback;
}

qsizetype Attributes::choice(const QString& name, const QStringList& choices) {
    const qsizetype index = choices.indexOf(text(name, choices.first()));
    if (index < 0)
        reject(name, QStringLiteral("one of ") + choices.join(u", "));
    return index;
}

// Belongs after the last read, as an attribute still to be read would count as unknown. Asking
// `has` does not count as reading.
void Attributes::rejectUnread() const {
    if (!unread_.isEmpty())
        node_.fail(QStringLiteral("<%1> has no attribute %2").arg(node_.tag, unread_.first()));
}

// Quotes the value as it was written, before parameters were filled in.
void Attributes::reject(const QString& name, const QString& expected) const {
    node_.fail(QStringLiteral("%1=\"%2\" is not %3").arg(name, node_.attributes[name], expected));
}

} // namespace tavelin
