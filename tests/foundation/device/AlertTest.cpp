/*
 * Checks the ways the program signals to the user or developer: alert text, vibration and timing
 * traces. Fakes for the system box and the motor record what reaches them, and the log shows the
 * rest.
 */
#include "foundation/device/Alert.h"

#include "foundation/device/PerformanceTest.h"
#include "foundation/device/TimeTracer.h"
#include "runtime/device/Extensions.h"
#include "runtime/text/TextField.h"
#include "support/DeviceDoubles.h"
#include "support/StageTest.h"

namespace tavelin {

namespace {

using AlertTest = StageTest;

// Writes each request to the log, so a test can tell the extension's work from that of the plain
// motor.
struct LoggingVibration final : VibrationExtension {
    struct Impact final : FeedbackGenerator {
        void performFeedback() override { Log::debug("impact"); }
        void prepare() override { Log::debug("prepare"); }
    };
    bool isSupported() const override { return true; }
    void vibrate(quint32 duration, const QList<quint32>&) override {
        Log::debug(QString::number(duration) + " ms");
    }
    Ref<FeedbackGenerator> createImpactGenerator() override { return make<Impact>(); }
};

TEST_F(AlertTest, ValuesAreJoinedOnOneLine) {
    const FakeSystemAlert& box = FakeSystemAlert::install();
    // Commas join the values and line breaks are dropped, while quotes and backslashes pass
    // through unchanged.
    Alert::show("a", 2, QString("\"b\r\n\\"));
    EXPECT_EQ(box.shown, QStringList{"a,2,\"b\\"});
}

TEST_F(AlertTest, ScreenDebuggerReplacesTheBox) {
    const FakeSystemAlert& box = FakeSystemAlert::install();
    Alert::setScreenDebugger(stage());
    Alert::show("a");
    Alert::show("b", "c");
    EXPECT_EQ(find<TextField>()->text(), "a\nb,c\n");
    // The debug text must not take the pointer, so the stage is still what lies under it.
    EXPECT_EQ(stage()->targetAt({20, 20}), stage());
    EXPECT_TRUE(box.shown.isEmpty());
}

TEST_F(AlertTest, PulseUsesTheExtensionOnceThereIsOne) {
    for (const DeviceProfile profile : {DeviceProfile::AndroidPhone, DeviceProfile::IPhone}) {
        const bool android = profile == DeviceProfile::AndroidPhone;
        options().device = profile;
        restart();
        const FakeVibrator& motor = FakeVibrator::install();
        Alert::vibratePuls();
        ClassRegistry::add<LoggingVibration>(VibrationExtension::className);
        Alert::vibratePuls();
        // Only the first pulse, before the extension is registered, can reach the motor: one 30 ms
        // pattern on Android, none on the iPhone.
        EXPECT_EQ(motor.patterns, QList<QList<quint32>>(android ? 1 : 0, {30}));
        EXPECT_TRUE(log().endsWith(android ? "40 ms" : "impact\nprepare"));
    }
}

TEST_F(AlertTest, TracesGiveTheDelaySinceThePreviousOne) {
    const FakeSystemAlert& box = FakeSystemAlert::install();
    advance(5);
    TimeTracer::tr("a");
    PerformanceTest::traceDelay("x");
    advance(40);
    PerformanceTest::traceDelay("y");
    // The first trace has no predecessor, so TimeTracer reports NaN.
    EXPECT_EQ(log(), "• a : 5 > delay : NaN\n5 ********* x\t5\n40 ********* y\t45");
    TimeTracer::tr("b", true);
    // TimeTracer measures from its own last trace at 5, not from the PerformanceTest trace at 45,
    // so the delay is 45 - 5 = 40.
    EXPECT_EQ(box.shown, QStringList{"• b : 45 > delay : 40"});
}

} // namespace

} // namespace tavelin
