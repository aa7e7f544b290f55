/*
 * Holds the application's settings, read from an XML file or set by code, and works out the stage
 * rectangles. load passes each element to apply, which sends it to a declared member or to the
 * table of extra values. Reading by name goes through value, which looks in the same two places;
 * number, text and flag convert what it finds. The rectangles stand apart: they come from the two
 * stage setters and the menu sizes, and load refuses their names.
 */
#include "content/pages/Config.h"

#include "content/pages/TextFile.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/io/Xml.h"

#include <QRegularExpression>

#include <cmath>

namespace tavelin {

namespace {

using Value = Config::Value;
using Member = std::variant<double Config::*, bool Config::*, QString Config::*>;

// The one table that links names to members, for reading and writing alike. A member left out of
// it would not be filled by load: its element would become an extra value.
std::optional<Member> declared(const QString& name) {
    static const std::map<QString, Member> members{
        {"domain", &Config::domain},
        {"wsdl", &Config::wsdl},
        {"maximomStageWidth", &Config::maximomStageWidth},
        {"maximomStageHeight", &Config::maximomStageHeight},
        {"debug1", &Config::debug1},
        {"debug2", &Config::debug2},
        {"debug3", &Config::debug3},
        {"debug4", &Config::debug4},
        {"debugStageHeight", &Config::debugStageHeight},
        {"debugStageWidth", &Config::debugStageWidth},
        {"internal_menu_height_top", &Config::internal_menu_height_top},
        {"internal_menu_height_bottom", &Config::internal_menu_height_bottom},
        {"internal_menu_width_left", &Config::internal_menu_width_left},
        {"internal_menu_width_right", &Config::internal_menu_width_right},
        {"skipAnimations", &Config::skipAnimations},
        {"version_controll_url", &Config::version_controll_url},
        {"createDownLoadLink", &Config::createDownLoadLink},
        {"activateURLCaller", &Config::activateURLCaller},
    };
    const auto found = members.find(name);
    return found == members.end() ? std::nullopt : std::optional(found->second);
}

bool isRectangle(const QString& name) {
    static const QStringList names{"stageRect", "stageOrgRect", "deltaStageRect", "stageMovedRect",
                                   "pageRect"};
    return names.contains(name);
}

// Values with these endings are stored as the text they were written in, without a guess at their
// type, and apply does not log them.
bool isSecret(const QString& name) {
    return name.endsWith(u"_key") || name.endsWith(u"_code");
}

QString textOf(const Value& value) {
    if (const auto* number = std::get_if<double>(&value))
        return numberToText(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return std::get<QString>(value);
}

void read(double& setting, const QString& text) {
    setting = toNumber(text);
}

void read(bool& setting, const QString& text) {
    // The text "0" is on here, which is why flag tests for the number zero separately.
    setting = !text.isEmpty() && text.toLower() != u"false";
}

void read(QString& setting, const QString& text) {
    setting = text;
}

// Tried from the strictest reading to the loosest. Text that merely begins with a hexadecimal
// number gives that number and loses the rest: "0x1F px" becomes 31.
Value guessType(const QString& text) {
    if (const double number = toNumber(text); !std::isnan(number))
        return number;
    if (const QString word = text.toLower(); word == u"true" || word == u"false")
        return word == u"true";
    static const QRegularExpression hexadecimalStart("^0x[0-9a-fA-F]+");
    if (const auto match = hexadecimalStart.match(text); match.hasMatch())
        return toNumber(match.capturedView());
    return text;
}

} // namespace

Config::Config() {
    Log::debug("Config starts");
}

void Config::load(const QString& configURLFile) {
    const QDomDocument document = TextFile::loadDataFile(configURLFile);
    // Drops a namespace prefix, so "a:domain" sets domain. Elements apply in file order, and a
    // later one replaces an earlier one of the same name.
    for (const QDomElement& element : Xml::children(document.documentElement()))
        apply(element.tagName().section(':', -1), element.text().trimmed());

    for (double* size : {&debugStageHeight, &debugStageWidth}) {
        if (std::isnan(*size))
            *size = 0;
    }
    // Waits until all elements are read, since the domain may come after other settings. The slash
    // is added only where the domain does not end in one.
    if (version_controll_url.isEmpty() && !domain.isEmpty())
        version_controll_url = domain + (domain.endsWith('/') ? "version" : "/version");
}

void Config::apply(const QString& name, const QString& text) {
    if (isRectangle(name)) {
        Log::debug("Rectangle values cannot be overriten by config xml");
    } else if (declared(name) || isSecret(name)) {
        set(name, text);
    } else if (const auto earlier = extras_.find(name); earlier != extras_.end()) {
        // A repeated name keeps the type it already has: after 5, a later text is read as a number
        // whatever it looks like.
        std::visit([&](auto& setting) { read(setting, text); }, earlier->second);
    } else {
        Log::debug("Custom value is : " + text + " with the name of : " + name);
        extras_[name] = guessType(text);
    }
}

std::optional<Value> Config::value(const QString& name) const {
    if (const std::optional<Member> member = declared(name))
        return std::visit([this](auto pointer) { return Value(this->*pointer); }, *member);
    const auto found = extras_.find(name);
    return found == extras_.end() ? std::nullopt : std::optional(found->second);
}

// Goes through the text form, so a number stored as a string is found as well.
std::optional<double> Config::number(const QString& name) const {
    const std::optional<QString> found = text(name);
    return found ? std::optional(toNumber(*found)) : std::nullopt;
}

std::optional<QString> Config::text(const QString& name) const {
    const std::optional<Value> found = value(name);
    return found ? std::optional(textOf(*found)) : std::nullopt;
}

// An unknown name is off, and so is a stored number 0, though its text alone would read as on.
bool Config::flag(const QString& name) const {
    const Value found = value(name).value_or(false);
    bool on = false;
    read(on, textOf(found));
    return on && found != Value(0.0);
}

// A declared setting converts the value to its own type; any other name takes the value with the
// type given, whatever it held before.
void Config::set(const QString& name, const Value& value) {
    if (const std::optional<Member> member = declared(name))
        std::visit([&](auto pointer) { read(this->*pointer, textOf(value)); }, *member);
    else
        extras_[name] = value;
}

void Config::setStageRect(const QRectF& rect) {
    stageRect_ = rect;
    Log::debug("Stage rectangle updated on config class");
}

void Config::setStageOrgRect(const QRectF& rect) {
    // The first rectangle with a width other than 0 stays for good, as the fixed size that
    // deltaStageRect measures against.
    if (stageOrgRect_.width() != 0) {
        Log::debug("Stage size cannot change on Config");
        return;
    }
    stageOrgRect_ = rect;
    Log::debug("Staage size set on Config");
}

QRectF Config::deltaStageRect() const {
    return {QPointF(), stageRect_.size() - stageOrgRect_.size()};
}

// Spreads the extra size evenly on both sides: a stage of 1000 by 800 over an original of 800 by
// 600 starts at -100, -100, the latter shifted by the stage's own y.
QRectF Config::stageMovedRect() const {
    const QRectF delta = deltaStageRect();
    return {QPointF(delta.width() / -2, delta.height() / -2 + stageRect_.y()), stageRect_.size()};
}

// What the menus leave free: a stage 800 high with 100 at the top and 50 at the bottom gives a
// page at y 100, 650 high.
QRectF Config::pageRect() const {
    return {internal_menu_width_left, internal_menu_height_top,
            stageRect_.width() - (internal_menu_width_left + internal_menu_width_right),
            stageRect_.height() - (internal_menu_height_top + internal_menu_height_bottom)};
}

} // namespace tavelin
