/*
 * Declares the shared options together with those of the calling program, parses the arguments and
 * turns the values into Options. The constructor registers the options that parse relies on, and
 * the later questions about values and help are answered from what parse left in the parser. Input
 * that does not fit leaves parse as a RuntimeError.
 */
#include "runtime/host/CommandLine.h"

#include "runtime/core/Errors.h"

#include <QFileInfo>

namespace tavelin {

namespace {

// In the order of DeviceProfile.
QStringList deviceNames() {
    return {"desktop", "android-phone", "android-tablet", "iphone", "ipad"};
}

DeviceProfile parseDevice(const QString& name) {
    const qsizetype index = deviceNames().indexOf(name);
    if (index < 0) {
        throw RuntimeError(QStringLiteral("There is no device '%1'; choose from %2.")
                               .arg(name, deviceNames().join(", ")));
    }
    // The position in the list is the value of the enum: "iphone" stands at 3, which is
    // DeviceProfile::IPhone.
    return DeviceProfile(index);
}

QSize parseSize(const QString& text) {
    constexpr int longestSide = 8192;
    // All that follows the first x is taken as the height, so 10x20x30 fails: toInt gives 0 for
    // text that is no number, and isEmpty refuses a side of 0 or less.
    const QSize size(text.section(u'x', 0, 0).toInt(), text.section(u'x', 1).toInt());
    if (size.isEmpty() || size.width() > longestSide || size.height() > longestSide)
        throw RuntimeError(QStringLiteral("'%1' is no size such as 1280x800.").arg(text));
    return size;
}

QString absolute(const QString& path) {
    // An empty path stays empty, because that is how withDefaults in the host knows that no folder
    // was given.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

} // namespace

CommandLine::CommandLine(const QList<QCommandLineOption>& ownOptions)
    : options_{
          {"app-dir", "the application folder (default: the shipped one)", "DIR"},
          {"storage", "the storage folder (default: the platform's)", "DIR"},
          {"device", "the system facts reported: " + deviceNames().join(", "), "NAME", "desktop"},
          {"size", "the drawing area in pixels", "WxH"},
          {"debug", "count as a debugger runtime and print the debug log"},
          {"help", "show this text"}} {
    options_.append(ownOptions);
    parser_.addOptions(options_);
}

Options CommandLine::parse(const QStringList& arguments) {
    if (!parser_.parse(arguments))
        throw RuntimeError(parser_.errorText());
    if (const QStringList rest = parser_.positionalArguments(); !rest.isEmpty())
        throw RuntimeError(QStringLiteral("Unexpected argument '%1'.").arg(rest.first()));

    Options options{.appDir = absolute(parser_.value("app-dir")),
                    .storageDir = absolute(parser_.value("storage")),
                    .device = parseDevice(parser_.value("device")),
                    .size = parser_.isSet("size") ? parseSize(parser_.value("size")) : QSize(),
                    .debug = parser_.isSet("debug")};
    // Only a folder that was named in the arguments is checked here; the default is filled in
    // later.
    if (!options.appDir.isEmpty() && !QFileInfo(options.appDir).isDir()) {
        throw RuntimeError(
            QStringLiteral("The application folder %1 does not exist.").arg(options.appDir));
    }
    return options;
}

QString CommandLine::helpText() const {
    QString text = QStringLiteral("Options:\n");
    for (const QCommandLineOption& option : options_) {
        // Padding to 18 characters lines the descriptions up; a longer form is not cut and pushes
        // its own description to the right.
        const QString form = option.names().first() + u' ' + option.valueName();
        text += QStringLiteral("  --%1 %2\n").arg(form.leftJustified(18), option.description());
    }
    return text;
}

} // namespace tavelin
