#pragma once

#include "runtime/core/Log.h"
#include "runtime/core/Object.h"
#include "runtime/core/Services.h"
#include "runtime/core/VirtualClock.h"
#include "runtime/host/Options.h"
#include "support/Printers.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace tavelin {

/// Base fixture: a fresh run with a virtual clock, the shipped application folder and an empty
/// storage folder. The fixture is an Object, so `this` can own listeners and call-backs. A test
/// fails when it leaves a logged error that it did not take with `takeErrors`.
/// TAVELIN_TEST_LOG=1 in the environment prints the log.
class RuntimeTest : public testing::Test, public Object {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    enum class Ending { Exit, Crash };
    /// Ends the run and starts another over the same storage folder, options and device time.
    /// Doubles are gone with the other services and must be provided again.
    void restart(Ending ending = Ending::Exit);

    VirtualClock& clock() { return *clock_; }
    Options& options() { return service<Options>(); }
    /// What the credential store holds; it lasts over `restart`.
    QMap<QString, QString>& storedCredentials() { return credentials_; }
    /// A path below a folder of this test's own, outside the storage folder.
    QString scratchPath(const QString& name) const { return scratch_.filePath(name); }

    void advance(qint64 milliseconds) { clock_->advance(milliseconds); }
    void advanceFrames(int count);
    /// Delivers real I/O, and calls that are already due, until `done` holds. Virtual time stands
    /// still. False after 30 real seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done);

    /// Every line logged so far, joined by line feeds.
    QString log() const;
    QStringList takeErrors();

private:
    void begin(const Options& options, qint64 now);

    QTemporaryDir scratch_;
    QMap<QString, QString> credentials_;
    VirtualClock* clock_ = nullptr;
    mutable std::mutex logMutex_;
    QStringList lines_;
    QStringList errors_;
};

} // namespace tavelin
