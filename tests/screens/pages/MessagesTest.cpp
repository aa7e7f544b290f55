#include "screens/ScreensTest.h"
#include "screens/pages/MessageLinkItem.h"
#include "support/Printers.h"
#include "widgets/elements/TextParag.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavelin {

namespace {

class MessagesTest : public ScreensTest {
protected:
    void setMessages(const QJsonArray& messages) {
        server.edit([&](SurveyService& service) { service.data.messages = messages; });
    }
    /// For each row its frame and that of its background.
    QString looks() {
        // The two frame numbers stand side by side: "12" is a row on frame 1 whose background is
        // on frame 2.
        QStringList frames;
        for (const Ref<MessageLinkItem>& row : findAll<MessageLinkItem>()) {
            frames += QString::number(row->currentFrame()) +
                      QString::number(row->getChildByName<MovieClip>("back_mc")->currentFrame());
        }
        return frames.join(u' ');
    }
};

TEST_F(MessagesTest, MarksUnreadAndImportantOnesAndOpensOne) {
    launchAndSignIn();
    tapText("پیام‌ها");
    EXPECT_EQ(looks(), "12 11 21");

    tapText("خوش آمدید");
    EXPECT_EQ(barTitle(), "خوش آمدید");
    EXPECT_TRUE(shows("1405/7/1"));
    EXPECT_TRUE(shows(Manager::userManager()->getMessages().back()->Body));

    // With the server out of reach, the title and rows after going back can come only from what
    // the application already holds.
    server.misbehave({.kind = Fault::Offline});
    pressBack();
    EXPECT_EQ(barTitle(), "پیام‌ها");
    EXPECT_EQ(looks(), "12 11 21");
}

TEST_F(MessagesTest, ShowsWhatArrivesWhileThePageIsOpen) {
    setMessages({});
    launchAndSignIn();
    tapNamed("messages_page");
    saveShot("no-messages");
    EXPECT_TRUE(find("no_link_mc"));
    pressBack();

    const QString subject = QString("موضوعی بسیار دراز ").repeated(8);
    // The second message has neither subject nor body and still has to get a row that opens. It
    // has no text to tap, hence the tap by position further down.
    setMessages({QJsonObject{{"MemberId", 1},
                             {"Subject", subject},
                             {"Body", QString("این پیام نه تاریخ دارد و نه پایان. ").repeated(60)}},
                 QJsonObject{{"MemberId", 1}}});
    tapNamed("messages_page");
    saveShot("long-subject");
    EXPECT_EQ(looks(), "11 11");

    tapText(subject);
    // Anything still moving would make the two pictures differ by itself, so the page comes to
    // rest before the first is taken.
    pass(5000);
    saveShot("long-message");
    const QImage top = driver().shot();
    driver().drag({512, 600}, {512, 200}, 300);
    pass(5000);
    EXPECT_NE(driver().shot(), top) << "The text scrolls";

    pressBack();
    tap(findAll<MessageLinkItem>().at(1));
    EXPECT_EQ(pageId(), "message_content_page");
}

} // namespace

} // namespace tavelin
