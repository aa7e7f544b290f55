#pragma once

#include "drive/Driver.h"

#include <QJsonObject>

namespace tavelin {

/// The text commands of tavelin-drive, which docs/testing.md lists.
class Commands {
public:
    Commands(Driver& driver, Stage& stage) : driver_(driver), stage_(stage) {}

    /// Carries out one line. A line that is no command changes nothing and answers with an error.
    QJsonObject execute(const QString& line);
    bool hasQuit() const { return quit_; }

private:
    QJsonObject perform(const QString& command, const QString& rest);
    void pressKey(const QString& name);

    Driver& driver_;
    Stage& stage_;
    bool quit_ = false;
};

} // namespace tavelin
