#pragma once

#include "runtime/host/Options.h"

#include <QCommandLineParser>

namespace tavelin {

/// The options that every program around the application shares. It needs no QApplication, so a
/// wrong option is reported even where there is no screen.
class CommandLine {
public:
    explicit CommandLine(const QList<QCommandLineOption>& ownOptions = {});

    /// Raises a RuntimeError of one line for anything that it does not understand.
    Options parse(const QStringList& arguments);
    QString value(const QString& ownOption) const { return parser_.value(ownOption); }

    bool wantsHelp() const { return parser_.isSet("help"); }
    QString helpText() const;

private:
    QList<QCommandLineOption> options_;
    QCommandLineParser parser_;
};

} // namespace tavelin
