// What shows while a download is not yet a picture. With TAVELIN_SHOTS set, the pictures are for a
// person.

#include "foundation/display/Obj.h"
#include "screens/elements/PreLoaderClass.h"
#include "screens/questions/ImageShowBig.h"
#include "screens/questions/InterviewTest.h"
#include "widgets/elements/LightImage.h"

namespace tavelin {
namespace {

// Each uid does double duty: it names a question's file in the sample form, and damage() picks out
// the request to spoil by it.
const QString map = "6f1c2a90-3b7d-4e55-9a10-5c8e2d41b701";
const QString toothbrushes = "b83e5d17-90a4-4c26-8f3b-71d0c6e9a202";

class Downloads : public InterviewTest, public testing::WithParamInterface<QSize> {
protected:
    Downloads() { options().size = GetParam(); }

    void shoot(const QString& name) {
        saveShot(QStringLiteral("downloads-%1-%2").arg(GetParam().width()).arg(name));
    }
    /// The server hands out that file damaged: the bytes arrive, and hold no picture.
    void damage(const QString& uid) {
        server.misbehave({.kind = Fault::Reply,
                          .endpoint = "Files/BinaryData",
                          .body = "GIF89a, cut short",
                          .bodyHolds = uid.toUtf8()});
    }
    /// Whether a busy animation plays inside `within`, and no picture shows there.
    bool isBusy(const Ref<DisplayObjectContainer>& within) {
        // A loader that is hidden or has stopped doesn't count as busy. A single loaded picture
        // inside `within` also makes the result false, even while the animation plays.
        const auto busy = Obj::findThisClass<PreLoaderClass>(within, true);
        const bool plays = busy && busy->visible() && busy->isPlaying();
        for (const auto& picture : findAll<LightImage>()) {
            if (within->contains(picture) && !picture->getBitmapData().isNull())
                return false;
        }
        return plays;
    }
};

TEST_P(Downloads, TheMapPageIsBusyUntilAMapShows) {
    launchAndSignIn();
    openTodo(12);
    damage(map);
    tapNamed("b_location_mc");
    // The wait outlasts LightImage::retryDelay, so the page must still be busy after the time for
    // another attempt has come.
    pass(LightImage::retryDelay + 5000);
    shoot("map-damaged");
    // The whole stage is searched, so a loaded LightImage anywhere on it would fail this.
    EXPECT_TRUE(isBusy(stage().as<DisplayObjectContainer>()));

    // The fault is lifted before the page is opened again, so the map asked for then can arrive
    // whole.
    server.behave();
    pressBack();
    tapNamed("b_location_mc");
    waitForPictures();
    // Stricter than isBusy(): even a hidden or stopped loader may not be left behind.
    EXPECT_FALSE(find<PreLoaderClass>());
}

TEST_P(Downloads, AQuestionsPictureIsBusyUntilItShows) {
    sample.add(Single, 1)->Files.emplace_back(make<BinaryDataLiteViewModel>())->UId = toothbrushes;
    sample.add(Single, 1)->Files.emplace_back(make<BinaryDataLiteViewModel>())->UId = map;
    // Only the first question's file is spoiled. The second keeps its own, so the same test sees
    // both outcomes without a call to behave().
    damage(toothbrushes);
    begin();
    pass(3000);
    EXPECT_TRUE(isBusy(find<MovieClip>("question_image_mc")));
    tapNamed("question_image_mc");
    pass(3000);
    shoot("picture-damaged");
    EXPECT_TRUE(isBusy(find<ImageShowBig>()));
    tap(find<ImageShowBig>());

    next();
    waitForPictures();
    // isBusy() is also false where neither loader nor picture exists, so this means something only
    // after the wait for the picture.
    EXPECT_FALSE(isBusy(find<MovieClip>("question_image_mc")));
    tapNamed("question_image_mc");
    waitForPictures(2);
    EXPECT_FALSE(isBusy(find<ImageShowBig>()));
}

INSTANTIATE_TEST_SUITE_P(Screens, Downloads, testing::Values(QSize(1024, 768), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });

} // namespace
} // namespace tavelin
