#include "runtime/io/Xml.h"
#include "survey/SurveyTest.h"
#include "survey/callers/SignInCurrentDate.h"
#include "survey/rest/RestService.h"

namespace tavelin {

namespace {

using StandInServerTest = SurveyTest;

TEST_F(StandInServerTest, TellsTheDateAndTheVersionBeforeAnySignIn) {
    server.edit(
        [](SurveyService& service) { service.fixedDate = QDateTime::fromSecsSinceEpoch(90); });
    launch();
    SignInCurrentDate date;
    date.load();
    QString version;
    const auto transfer =
        http->send({.url = server.versionUrl(),
                    .method = HttpMethod::Post,
                    .headers = {{"Content-Type", "application/json"}}},
                   {.finished = {this, [&](const HttpReply& reply) { version = reply.text(); }}});
    settle();
    // The server is given seconds and Date counts milliseconds, so 90 has to arrive as 90'000.
    EXPECT_EQ(date.data, Date(90'000));
    EXPECT_EQ(Xml::parse(version).documentElement().firstChildElement("id").text(), "1.0.0");
}

TEST_F(StandInServerTest, NeedsBothIds) {
    // The first id stays right, so the refusal can only come from the second.
    RestService::setUid(uId, "another");
    launch();
    settle();
    EXPECT_FALSE(Manager::userManager()->isLoggedIn());
    EXPECT_FALSE(Manager::todoManager()->getTodos());
}

TEST_F(StandInServerTest, RemembersItsFormsAndKeepsThemInsideItsFolder) {
    const auto form = [](const char* fillId) {
        return QJsonObject{{"FormFill", QJsonObject{{"DeviceUniqueId", fillId},
                                                    {"TodoId", 11},
                                                    {"SamplingTableX", 1},
                                                    {"SamplingTableY", 0}}}};
    };
    ASSERT_TRUE(ReceivedForms(scratchPath("kept")).add(form("form_1")));
    // A second object on the same folder must find the form that the first one stored.
    ReceivedForms again(scratchPath("kept"));
    EXPECT_EQ(again.countInCell(11, 1, 0), 1);
    EXPECT_FALSE(again.add(form("../out")));
    EXPECT_FALSE(again.addFile("form_1", 1, "./../../out", "x"));
    // form_2 was never added here, and its file is refused even with an ordinary ending.
    EXPECT_FALSE(again.addFile("form_2", 1, ".jpg", "x"));
}

} // namespace

} // namespace tavelin
