/*
 * Tests MyLocation in its two roles, asking for the location permission and keeping the last
 * position. FakePermissions plays the user: answer() announces a decision, while set() only
 * changes the status and leaves it to the poll to find. Positions come from a hand-moved device,
 * from the fixed test position or, in the last test, from Qt's NMEA plugin reading a file.
 */
#include "drive/StandInDevices.h"
#include "media/location/MyLocation.h"
#include "runtime/core/Errors.h"
#include "runtime/io/File.h"
#include "support/DeviceDoubles.h"
#include "support/FakePermissions.h"
#include "support/RuntimeTest.h"

namespace tavelin {

namespace {

class LocationTest : public RuntimeTest {
protected:
    static QPointF position() {
        return {MyLocation::GPSLatitudeRound(), MyLocation::GPSLongitudeRound()};
    }
    void ask() {
        MyLocation::getGPSPermission({this, [this] { answers += "granted"; }},
                                     {this, [this] { answers += "denied"; }});
    }

    QStringList answers;
};

TEST_F(LocationTest, FixesArriveOnceAnyOfSeveralStartsIsGranted) {
    FakePermissions& user = FakePermissions::install();
    const ManualPositioning& device = ManualPositioning::install();
    MyLocation::start();
    MyLocation::start();
    device.moveTo({1, 2});
    EXPECT_FALSE(MyLocation::isOn());

    user.answer(Permission::Location, PermissionStatus::Granted);
    MyLocation::start();
    // Three starts make two requests: the one after the grant has no need to ask.
    EXPECT_EQ(user.requestCount(Permission::Location), 2);
    device.moveTo({0, -12.345675});
    EXPECT_TRUE(MyLocation::isOn());
    // A half in the sixth decimal is rounded up, which for a negative number is toward zero:
    // -12.345675 gives -12.34567.
    EXPECT_EQ(MyLocation::GPSLongitudeRound(), -12.34567);
    // The distance is a flat one in degrees from the rounded position: 3 north and 4 east give 5.
    // The unrounded longitude would miss the tolerance by far.
    EXPECT_NEAR(MyLocation::calculateDistance("3", "-8.34567"), 5, 1e-9);
    EXPECT_FALSE(MyLocation::openLocationSetting());
}

TEST_F(LocationTest, TestPositionIsForDesktopsOnly) {
    MyLocation::start();
    EXPECT_FALSE(MyLocation::isOn());
    MyLocation::start({.DebugGPS = true});
    EXPECT_EQ(position(), QPointF(35.71376, 51.41492));

    options().device = DeviceProfile::AndroidTablet;
    restart();
    MyLocation::start({.DebugGPS = true});
    EXPECT_FALSE(MyLocation::isOn());
}

TEST_F(LocationTest, ThePollNoticesAnAnswerThatComesWithoutANotice) {
    FakePermissions& user = FakePermissions::install();
    ask();
    user.answer(Permission::Camera, PermissionStatus::Denied);
    user.set(Permission::Location, PermissionStatus::Granted);
    // Within these two seconds the poll reports the silent grant just once, and the refusal for
    // the camera before it is ignored.
    advance(2000);
    EXPECT_EQ(answers, QStringList{"granted"});
    // The listener outlives the poll's answer, so an announced grant is reported again.
    user.answer(Permission::Location, PermissionStatus::Granted);
    EXPECT_EQ(answers, QStringList(2, "granted"));
}

TEST_F(LocationTest, AFailedRequestIsADenialThatAGrantCanFollow) {
    FakePermissions& user = FakePermissions::install();
    user.busy = true;
    ask();
    user.set(Permission::Location, PermissionStatus::Granted);
    advance(500);
    EXPECT_EQ(answers, (QStringList{"denied", "granted"}));
}

TEST_F(LocationTest, OnlyIOSNeverAsksAgainAfterADenial) {
    for (const auto& [device, requests] :
         {std::pair{DeviceProfile::IPad, 0}, {DeviceProfile::AndroidPhone, 1}}) {
        // An iPad that holds a denial is not asked again, so no request is counted, whereas the
        // Android phone asks once more. In both cases exactly one denial reaches the caller.
        options().device = device;
        restart();
        FakePermissions& user = FakePermissions::install();
        user.set(Permission::Location, PermissionStatus::Denied);
        ask();
        EXPECT_EQ(user.requestCount(Permission::Location), requests);
        user.answer(Permission::Location, PermissionStatus::Denied);
        EXPECT_EQ(std::exchange(answers, {}), QStringList{"denied"});
    }
}

TEST_F(LocationTest, MissingDescriptorEntriesAreHintedAndTheShippedOneHasThem) {
    MyLocation::start();
    EXPECT_FALSE(log().contains("below"));
    restart();
    provideDescriptor("");
    MyLocation::start();
    EXPECT_TRUE(log().contains("ACCESS_COARSE_LOCATION") && log().contains("<InfoAdditions>"));
}

TEST_F(LocationTest, QtPositioningFollowsARecordedTrack) {
    QByteArray track;
    for (const QByteArray sentence :
         {"GPRMC,080000.00,A,3542.0000,N,05124.0000,E,2.0,45.0,141123,,",

          "GPRMC,080000.40,A,3542.0600,N,05124.1200,E,2.0,45.0,141123,,",
          "GPRMC,080000.60,A,3542.1200,N,05124.2400,E,2.0,45.0,141123,,"}) {
        // NMEA puts the XOR of the characters between $ and * behind the sentence as two hex
        // digits.
        const int checksum = std::accumulate(sentence.begin(), sentence.end(), 0, std::bit_xor<>());
        track += '$' + sentence + QString::asprintf("*%02X\r\n", checksum).toLatin1();
    }
    File(scratchPath("track.nmea")).write(track);
    provideService<Positioning>(
        Positioning::fromPlugin("nmea", {{"nmea.source", scratchPath("track.nmea")}}));

    QList<QPointF> fixes;
    const auto sensor = service<Positioning>().startSensor(
        {this, [&](GeoPosition fix) { fixes += QPointF(fix.latitude, fix.longitude); }});
    MyLocation::start();
    const QPointF end(35.702, 51.404);
    ASSERT_TRUE(waitUntil([&] { return position() == end && fixes.endsWith(end); }));
    // NMEA writes degrees and minutes together: 3542.0600 is 35 degrees and 42.06 minutes, and
    // 42.06 / 60 = 0.701, so 35.701.
    EXPECT_THAT(fixes, testing::ElementsAre(QPointF(35.7, 51.4), QPointF(35.701, 51.402), end));
}

} // namespace

} // namespace tavelin
