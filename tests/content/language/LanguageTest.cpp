/*
 * Runs Language on a stage that holds a small symbol written for the purpose. The tests look at
 * the texts it gives, the settings it hands to the shaping and input classes, and the format and
 * label frame it sets on what is displayed. Where addCard() comes before start(), setUp finds the
 * card already on the stage; in the other order the card joins a stage that Language already
 * watches. Two further tests need no card logic of their own: one fills a WeakObjectMap, the other
 * writes out a SmartObject's list of ids.
 */
#include "content/language/Language.h"

#include "content/input/FarsiInputCorrection.h"
#include "content/language/LanguageEvent.h"
#include "content/shaping/UnicodeStatic.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Errors.h"
#include "support/StageTest.h"

namespace tavelin {
namespace {

struct LanguageTest : StageTest {
    LanguageTest() {
        // The field sits two unnamed clips deep, so only a walk that descends reaches it, and it
        // comes before the labels, which matters to the failing-child test.
        addArt(R"(<symbol name="TestCard">
                    <clip><clip><field name="text_txt" w="200" h="50" bold="true" value="Hi"/></clip></clip>
                    <clip name="buttn_labls_l" frames="3"/>
                  </symbol>)");
    }

    void start() {
        language = make<Language>();
        language->setUp("Data/language.xml", stage());
    }
    Ref<MovieClip> addCard() {
        return stage()->addChild(ArtLibrary::create<MovieClip>("TestCard"));
    }

    // Made by start() and not by the constructor, so that a test can fill the stage first or drop
    // one instance and begin with another.
    Ref<Language> language;
};

TEST_F(LanguageTest, TheChosenLanguageGivesTheTextsAndIsRemembered) {
    start();
    EXPECT_EQ(language->t["back"], "بازگشت");
    EXPECT_TRUE(language->t["no_such_id"].isNull());
    EXPECT_TRUE(language->rtl() && language->isArabic());
    EXPECT_TRUE(FarsiInputCorrection::settings().detectArabic);
    EXPECT_FALSE(UnicodeStatic::settings().detectArabicScript);

    int notices = 0;
    language->addEventListener(LanguageEvent::LANGUAGE_CHANGED, this, [&] { ++notices; });
    stage()->addEventListener(LanguageEvent::LANGUAGE_CHANGED, this, [&] { ++notices; });
    language->changeLanguage("en");
    // One notice from the language and one from the stage, 1 + 1 = 2.
    EXPECT_EQ(notices, 2);

    // The new instance is never told "en" here, so "Back" below can come only from a choice stored
    // before the restart.
    language = nullptr;
    restart(Ending::Crash);
    start();
    EXPECT_EQ(language->t["back"], "Back");
    EXPECT_EQ(language->t.translate("id_submit"), "Save");
    EXPECT_FALSE(language->rtl() || language->isArabic());
    EXPECT_TRUE(UnicodeStatic::settings().deactiveConvertor);
    // Persian content is shaped all the same.
    EXPECT_TRUE(UnicodeStatic::settings().detectArabicScript);
    EXPECT_TRUE(FarsiInputCorrection::settings().detectArabic);
    // The first letter of the word does not join to the next, so both take their isolated forms,
    // and the result is in visual order, last letter first.
    EXPECT_EQ(UnicodeStatic::convert("زن"), QString("\uFEE5\uFEAF"));
    EXPECT_EQ(UnicodeStatic::convert("Back"), "Back");

    // An undeclared language is taken without an exception, and even a known id then reads as
    // empty.
    for (const char* undeclared : {"de", ""}) {
        language->changeLanguage(undeclared);
        EXPECT_FALSE(language->hasThisLangID(undeclared));
        EXPECT_EQ(language->t["back"], "");
    }
}

TEST_F(LanguageTest, AChangeRestylesFromTheAuthoredLook) {
    addCard();
    start();
    const auto field = find<TextField>();
    const auto labels = find<MovieClip>("buttn_labls_l");
    const TextFormat authored = field->textFormat();

    language->changeLanguage("en");
    EXPECT_EQ(field->textFormat(),
              authored.with({.font = "Calibri Bold", .bold = true, .align = TextAlign::Left}));
    EXPECT_EQ(labels->currentFrame(), 2);

    // Going on from English must give back the authored format exactly, so each restyling starts
    // from the authored look and not from the previous language's.
    language->changeLanguage("ar");
    EXPECT_EQ(field->textFormat(), authored);
    EXPECT_EQ(labels->currentFrame(), 3);
}

TEST_F(LanguageTest, WhatJoinsIsAnnouncedOnceAndRestyledOnce) {
    start();
    language->changeLanguage("en");
    int notices = 0;
    stage()->addEventListener(Event::ADDED, this, [&] { ++notices; });
    const auto card = addCard();
    // The card, its two nested clips, the field and the labels: 1 + 2 + 1 + 1 = 5.
    EXPECT_EQ(notices, 5);
    const auto labels = find<MovieClip>("buttn_labls_l");
    EXPECT_EQ(labels->currentFrame(), 2);

    // Both values are changed by hand, so a second restyling on rejoining would show at once, as
    // frame 2 again.
    labels->gotoAndStop(1);
    find<TextField>()->setTextColor(0xFF0000);
    stage()->removeChild(card);
    stage()->addChild(card);
    EXPECT_EQ(labels->currentFrame(), 1);
    EXPECT_EQ(find<TextField>()->textColor(), 0xFF0000);
}

TEST_F(LanguageTest, AFailingChildDoesNotEndTheWalk) {
    addCard();
    start();
    // The field precedes the labels, so their frame 2 below proves that the walk went on after the
    // throw.
    find<TextField>()->addEventListener(Language::EVENT_TEXT_RESIZED, this,
                                        [] { throw RuntimeError("broken"); });
    language->changeLanguage("en");
    EXPECT_TRUE(log().contains("manageAll Error"));
    EXPECT_EQ(find<MovieClip>("buttn_labls_l")->currentFrame(), 2);
}

TEST_F(LanguageTest, NothingThatWasRestyledIsKeptAlive) {
    start();
    // Only weak references are kept; the strong ones returned by the calls end with their
    // statements.
    const Weak<MovieClip> card = addCard();
    const Weak<TextField> field = find<TextField>();
    const Weak<MovieClip> labels = find<MovieClip>("buttn_labls_l");
    stage()->removeChildren();
    advanceFrames(1);
    EXPECT_FALSE(card || field || labels);

    WeakObjectMap<int> map;
    map.insert(*this, 7);
    // Each object dies at the end of its round, and the next may get the same address, so find()
    // must not mistake a dead key's entry for it. The bound of 100 after 5000 insertions shows
    // that dead entries are cleared along the way.
    for (int i = 0; i < 5000; ++i) {
        const auto passing = make<Object>();
        ASSERT_FALSE(map.find(*passing));
        map.insert(*passing, i);
    }
    EXPECT_LT(map.size(), 100);
    EXPECT_EQ(*map.find(*this), 7);
}

TEST_F(LanguageTest, TheDeveloperListReplacesOnlyAnExistingFile) {
    SmartObject table;
    // The same id saved twice gives one line, and its "()" is dropped. With no file there, nothing
    // is created; with one, the old content is replaced, not added to.
    table.saveValue("back()", "a");
    table.saveValue("back()", "b");
    const File file(scratchPath("ids.txt"));
    table.developerFile = file;
    table.saveForCompiler();
    EXPECT_FALSE(file.exists());
    file.write("old");
    table.saveForCompiler();
    EXPECT_EQ(file.read(), "QString back;\n");
}

} // namespace
} // namespace tavelin
