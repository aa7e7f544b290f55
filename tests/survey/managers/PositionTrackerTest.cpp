#include "survey/SurveyTest.h"

#include <QJsonDocument>

namespace tavelin {

namespace {

class PositionTrackerTest : public SurveyTest {
protected:
    static constexpr const char* endpoint = "Member/MemberSaveLocation";

    void passMinutes(int minutes) {
        for (int i = 0; i < minutes; ++i) {
            advance(59'000);
            passSeconds(1);
        }
    }
    // At least one request must have reached the endpoint, since back() of an empty list is
    // undefined.
    QJsonArray lastBatch() const {
        return QJsonDocument::fromJson(server.requests(endpoint).back().body).array();
    }
};

TEST_F(PositionTrackerTest, SendsThirtyAtATimeAndKeepsWhatFailed) {
    launch(true);
    signIn();
    server.misbehave({Fault::ErrorPage, endpoint});
    passMinutes(29);
    ASSERT_EQ(http->count(endpoint), 1);
    EXPECT_EQ(lastBatch().size(), 30);
    server.behave();
    // The refused 30 entries go out again with 30 new ones, hence 60 in the second request.
    passMinutes(30);
    ASSERT_EQ(http->count(endpoint), 2);
    EXPECT_EQ(lastBatch().size(), 60);
    EXPECT_TRUE(Manager::userManager()->isLoggedIn());

    passMinutes(2);
    restart(Ending::Crash);
    launch(true);
    settle();
    ASSERT_EQ(lastBatch().size(), 2);
    EXPECT_EQ(lastBatch()[0].toObject()["MemberUIdAuth"].toString(), uIdAuth);

    Manager::userManager()->logoutUser();
    passMinutes(3);
    signIn();
    restart();
    launch(true);
    settle();
    EXPECT_EQ(lastBatch().size(), 2) << "the one noted at the last start, and the sign-in's";
}

TEST_F(PositionTrackerTest, NotesNothingWithoutAFix) {
    options().device = DeviceProfile::AndroidTablet;
    restart();
    launch(true);
    signIn();
    passMinutes(31);
    EXPECT_EQ(http->count(endpoint), 0);
}

} // namespace

} // namespace tavelin
