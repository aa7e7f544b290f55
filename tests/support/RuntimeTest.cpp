#include "support/RuntimeTest.h"

#include "drive/StandInDevices.h"
#include "runtime/core/EventLoop.h"
#include "runtime/host/Application.h"
#include "support/FakeCredentialStore.h"
#include "support/SourceTree.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <cstdio>

namespace tavelin {

namespace {

constexpr qint64 firstMoment = 1'700'000'000'000; // 14 November 2023, 22:13:20 UTC

} // namespace

RuntimeTest::RuntimeTest() {
    const bool echo = qEnvironmentVariableIsSet("TAVELIN_TEST_LOG");
    Log::redirect([this, echo](Log::Level level, const QString& text) {
        const std::scoped_lock lock(logMutex_);
        lines_.append(text);
        if (level == Log::Level::Error)
            errors_.append(text);
        if (echo)
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
    QDir().mkpath(scratchPath("storage"));
    begin({.appDir = sourcePath("app"), .storageDir = scratchPath("storage")}, firstMoment);
}

RuntimeTest::~RuntimeTest() {
    // Services go while the log is still redirected, so errors logged as they shut down are
    // checked below.
    discardServices();
    Log::redirect(nullptr);
    EXPECT_TRUE(errors_.isEmpty()) << "Logged errors:\n" << errors_.join(u'\n').toStdString();
}

void RuntimeTest::restart(Ending ending) {
    if (ending == Ending::Exit)
        service<Application>().announceExit();
    // Options and clock are services themselves, so their values are copied before discardServices
    // destroys them.
    const Options kept = options();
    const qint64 now = clock_->now();
    discardServices();
    begin(kept, now);
}

void RuntimeTest::advanceFrames(int count) {
    const qint64 frame = clock_->elapsed() * EventLoop::frameRate / 1000 + count;
    // Rounds up to the first millisecond of the target frame. If frameRate were 24, 50 ms elapsed
    // would be frame 1, and one more frame would start at 84 ms, an advance of 34.
    advance((frame * 1000 + EventLoop::frameRate - 1) / EventLoop::frameRate - clock_->elapsed());
}

bool RuntimeTest::waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(30'000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        advance(0);
        QThread::usleep(100);
    }
    return true;
}

QString RuntimeTest::log() const {
    const std::scoped_lock lock(logMutex_);
    return lines_.join(u'\n');
}

QStringList RuntimeTest::takeErrors() {
    const std::scoped_lock lock(logMutex_);
    return std::exchange(errors_, {});
}

void RuntimeTest::begin(const Options& options, qint64 now) {
    service<Options>() = options;
    clock_ = &provideService<Clock>(std::make_unique<VirtualClock>(now));
    provideService<CredentialStore>(std::make_unique<FakeCredentialStore>(credentials_));
    provideStandInDevices();
}

} // namespace tavelin
