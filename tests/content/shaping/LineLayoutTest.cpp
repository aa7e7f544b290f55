/*
 * Puts HTML text into a field and checks the lines that come out: where they break, how wide they
 * are and in which order their letters stand. Many tests go through layOut, which has
 * UnicodeStatic write the field and then reads the lines back by splitting its text at carriage
 * returns. Expected lines often come from shaped, which converts one line by itself, so layout is
 * held against plain shaping. Settings are reached through a static call, so a test that needs
 * others sets them before it lays anything out.
 */
#include "content/shaping/UnicodeStatic.h"
#include "runtime/io/KeyValueStore.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"
#include "support/FriBidiOrder.h"
#include "support/RuntimeTest.h"
#include "support/WordGaps.h"

#include <QRandomGenerator>

namespace tavelin {
namespace {

using testing::ElementsAre;

class LineLayoutTest : public RuntimeTest {
protected:
    LineLayoutTest() {
        field->setDefaultTextFormat({.size = 28, .align = TextAlign::Right});
        field->setWidth(600);
    }

    // Options that a caller passes replace the default argument as a whole: {.maxLines = 2} leaves
    // justify at the value that HtmlTextOptions gives it. The cache is turned off in each call, so
    // a repeated text is really laid out again.
    QStringList layOut(const QString& html, HtmlTextOptions options = {.justify = false}) {
        options.useCash = false;
        UnicodeStatic::htmlText(*field, html, options);
        return field->text().split('\r');
    }
    /// Makes the field just wide enough for `line` and as many more spaces.
    void fitFieldTo(const QString& line, int spaces) {
        field->setText(UnicodeStatic::convert(line) + QString(spaces, ' '));
        field->setWidth(field->textWidth() + 5.5);
    }
    static QString shaped(const QString& text) { return UnicodeStatic::convert(text); }
    static KeyValueStore& store() { return KeyValueStore::named("unicodTextTemp"); }

    Ref<TextField> field = make<TextField>();
    // The word as it stands from left to right: isolated meem, the final form of the lam-alef
    // ligature, initial seen. Four typed letters take three characters.
    const QString salam = QStringLiteral("\uFEE1\uFEFC\uFEB3");
};

TEST_F(LineLayoutTest, CutsParagraphsAtLineBreaksAndKeepsTheirFormats) {
    // A carriage return with its line feed counts as one break, and three line feeds in a row
    // leave a single empty line.
    EXPECT_THAT(layOut("آب\r\nنان\n\n\nچای"),
                ElementsAre(shaped("آب"), shaped("نان"), "", shaped("چای")));
    EXPECT_THAT(layOut("[[b]]آب<br>نان[[/b]]"), ElementsAre(shaped("آب"), shaped("نان")));
    EXPECT_TRUE(field->richText().formatAt(0).drawsBold());
    // Index 2 is the break after the two letters of the first line, so index 4 lies in the second:
    // bold goes on past the break.
    EXPECT_TRUE(field->richText().formatAt(4).drawsBold());
}

TEST_F(LineLayoutTest, DropsAClosingTagThatClosesNothing) {
    for (const QString text : {"سلام دنیا</span>", "سلام دنیا</b>", "</FONT>سلام دنیا"})
        EXPECT_THAT(layOut(text), ElementsAre(shaped("سلام دنیا"))) << text.toStdString();
    EXPECT_THAT(layOut("<b>سلام</b> دنیا</b>"), ElementsAre(shaped("سلام دنیا")));
    // In visual order the first word typed stands last, so the bold word is at the end of the text
    // and the plain one at index 0.
    EXPECT_TRUE(field->richText().formatAt(field->text().size() - 1).drawsBold());
    EXPECT_FALSE(field->richText().formatAt(0).drawsBold());
}

TEST_F(LineLayoutTest, LaysAComparisonOutAsItsLineShapes) {
    // No < in these samples opens a tag, though the middle of "a<b and c>d" looks like one with
    // attributes.
    for (const QString text : {"<18", "x < 5 and y > 2", "a<b and c>d", "R&D >", "سن <18 یا >65"})
        EXPECT_THAT(layOut(text), ElementsAre(shaped(text)));
}

// A justified line reaches both edges, and all its gaps are alike, also where a word is bold.
TEST_F(LineLayoutTest, WidensEveryGapOfAJustifiedLineAlike) {
    const QString text = "ارزیابی وضعیت سلامت دهان و دندان خانوارهای <b>شهری</b> در سال 1405 با "
                         "پرسشنامهٔ Oral Health و معاینهٔ بالینی";
    for (const double width : {600.0, 430.0, 900.0}) {
        field->setWidth(width);
        const QStringList lines = layOut(text, {.justify = true});
        ASSERT_GT(lines.size(), 1) << width;
        // The last line need not reach both edges; the assertion above makes sure that others
        // remain.
        const QStringList full = lines.first(lines.size() - 1);
        const std::vector<LineSpan> spans = spansOfLines(*field, full);
        for (size_t k = 0; k < spans.size(); ++k) {
            const std::vector<double>& gaps = spans[k].gaps;
            ASSERT_FALSE(gaps.empty());
            const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
            EXPECT_NEAR(*narrowest, *widest, 0.5) << width << ' ' << full[k].toStdString();
            EXPECT_NEAR(spans[k].right - spans[k].left, width - 2 * TextLayout::gutter, 3) << width;
        }
    }
}

TEST_F(LineLayoutTest, EndsWithDotsAtTheLineLimit) {
    // There is room for two words. On the second line the dots take the place of one and stand on
    // the left, where a Persian line ends; the paragraph after the break is dropped.
    fitFieldTo("سلام سلام ", 1);
    const QString text = QString("سلام ").repeated(8) + "\nآب";
    const QStringList two = {shaped("سلام سلام"), "..." + shaped("سلام")};
    EXPECT_EQ(layOut(text, {.justify = false, .maxLines = 2}), two);
    // No line limit is passed this time: the height of the field leads to the same two lines.
    field->setHeight(100);
    EXPECT_EQ(layOut(text, {.justify = false, .splitIfToLong = true}), two);
}

// As in an interface language that is not written in Arabic script.
TEST_F(LineLayoutTest, InAnotherLanguageAParagraphTakesTheDirectionOfItsFirstLetter) {
    // Replaces all the settings, so members not named take their defaults. With detectArabicScript
    // set, Persian is shaped although deactiveConvertor is on; the test further down that sets
    // deactiveConvertor alone gets its letters back as typed.
    UnicodeStatic::settings() = {.deactiveConvertor = true, .detectArabicScript = true};
    fitFieldTo("سلام سلام ", 1);
    EXPECT_THAT(layOut("سلام سلام؟"), ElementsAre(shaped("سلام سلام؟")));
    EXPECT_EQ(field->text(), "\u061F" + salam + " " + salam);
    const QString text = QString("سلام ").repeated(8);
    EXPECT_THAT(layOut(text, {.justify = false, .maxLines = 2}),
                ElementsAre(shaped("سلام سلام"), "..." + shaped("سلام")));
    fitFieldTo("one two ", 1);
    // The first letter is Latin, so the paragraph runs from left to right and the dots go to the
    // right, even after a Persian word.
    EXPECT_THAT(layOut("one two سلام three four", {.justify = false, .maxLines = 2}),
                ElementsAre("one two", salam + "..."));
}

TEST_F(LineLayoutTest, ALatinParagraphBeginsOnItsFirstLine) {
    fitFieldTo("one two ", 1);
    EXPECT_THAT(layOut("one two three"), ElementsAre("one two", "three"));
}

TEST_F(LineLayoutTest, ANoBreakSpaceShowsAndHoldsItsWordsTogether) {
    fitFieldTo("سلام سلام ", 1);
    // Two words would fit, yet the first line holds one, because the second and third move
    // together.
    EXPECT_THAT(layOut("سلام سلام\u00A0سلام"),
                ElementsAre(shaped("سلام"), shaped("سلام\u00A0سلام")));
    const qsizetype space = field->text().indexOf(u'\u00A0');
    ASSERT_GT(space, 0);
    EXPECT_GT(field->charBoundaries(space)->width(), 0);
}

TEST_F(LineLayoutTest, ALatinPhraseCutOverTwoLinesReadsOn) {
    fitFieldTo("پرسشنامه Oral Health ", 1);
    EXPECT_THAT(layOut("پرسشنامه Oral Health Survey را ببینید"),
                ElementsAre(shaped("پرسشنامه Oral Health"), shaped("Survey را ببینید")));
    EXPECT_THAT(layOut("در 12 ماه (از 1405/10/05) چند بار"),
                ElementsAre(shaped("در 12 ماه (از"), shaped("1405/10/05) چند بار")))
        << "brackets pair within their line";
}

// Builds each random text twice, as HTML for the field and plain for shapeParagraph, then walks
// the lines to find which stretch of the paragraph each one shows. That stretch, ordered alone,
// must give the line exactly, and FriBidi must put its letters in the same order. The seed is
// fixed, so a failure can be repeated.
TEST_F(LineLayoutTest, EachLineIsAPieceOfTheTextInItsOwnOrder) {
    const QStringList parts = {"سلام",
                               "پرسشنامه",
                               "لا",
                               "و",
                               "لطفاً",
                               "می\u200Cرود",
                               " ",
                               " ",
                               " ",
                               "  ",
                               "(",
                               ")",
                               "،",
                               ",",
                               ".",
                               "۱۲۳",
                               "45.6",
                               "1,250",
                               "%",
                               "Word",
                               "W",
                               "<",
                               " >",
                               "&",
                               "𝒜",
                               "\u200F",
                               "\u00A0",
                               "Oral Health",
                               "استانداردسازی"};
    QRandomGenerator random(7);
    Unicode shaper;
    for (int round = 0; round < 600; ++round) {
        QString html, plain;
        std::vector<qsizetype> pieces;
        bool wrapped = false;
        for (int count = random.bounded(60); count > 0; --count) {
            const QString& part = parts[random.bounded(int(parts.size()))];
            // Two neighbours are never both wrapped, so no piece touches the next.
            wrapped = !wrapped && random.bounded(12) == 0;
            // The bounds must be taken before the part is added to plain: after 4 units, "Word"
            // gives 4 and 8. They mark where the tags stand in the HTML, as letters do not join
            // across a tag.
            if (wrapped)
                pieces.insert(pieces.end(), {plain.size(), plain.size() + part.size()});
            html += wrapped ? "<font size=\"40\">" + Markup::escape(part) + "</font>"
                            : Markup::escape(part);
            plain += part;
        }
        const ShapedParagraph whole = shaper.shapeParagraph(plain, pieces);
        field->setWidth(60 + random.bounded(500.0));
        const QStringList lines = layOut(html);

        SCOPED_TRACE(plain.toStdString());
        ASSERT_LE(field->textWidth(), field->width() - 4 + 1e-6);
        qsizetype begin = 0;
        for (const QString& line : lines) {
            // Counts off one character of the line for each unit that shows something and passes
            // the others without a count: 3 characters with one hidden unit between them end at
            // begin + 4. The loop after it gives the hidden units that follow to this line as
            // well.
            qsizetype end = begin;
            for (qsizetype shown = 0; shown < line.size(); ++end)
                shown += ShapedParagraph::showsNothing(whole.text[end]) ? 0 : 1;
            while (end < whole.size() && ShapedParagraph::showsNothing(whole.text[end]))
                ++end;
            ASSERT_EQ(line, whole.visual(whole.lineOrder(begin, end)));
            // Leads from a place in the shaped text back to one in plain, since a ligature such as
            // lam-alef makes their lengths differ. The end of the shaped text has no source of its
            // own and stands for plain.size().
            const qsizetype first =
                begin < whole.size() ? whole.sources[size_t(begin)] : plain.size();
            const qsizetype last = end < whole.size() ? whole.sources[size_t(end)] : plain.size();
            // A QString counts UTF-16 units, but the bounds for FriBidi count code points: 𝒜 is
            // two units and one code point.
            const auto codePoints = [&](qsizetype units) {
                return int(QStringView(plain).left(units).toUcs4().size());
            };
            ASSERT_EQ(lettersOf(line),
                      orderedByFriBidi(plain, codePoints(first), codePoints(last)));
            // The space at which a line broke belongs to neither line, so exactly one is skipped.
            begin = end < whole.size() && whole.text[end] == u' ' ? end + 1 : end;
        }
        ASSERT_EQ(begin, whole.size());

        const QStringList justified = layOut(html, {.justify = true});
        ASSERT_LE(field->textWidth(), field->width() - 4 + 1e-6);
        // Justifying may change spaces only. The carriage returns stay in the comparison, so the
        // breaks must fall at the same words.
        ASSERT_EQ(QString(justified.join('\r')).remove(' '), QString(lines.join('\r')).remove(' '));
        ASSERT_LE(layOut(html, {.maxLines = 2}).size(), 2);
        ASSERT_LE(field->textWidth(), field->width() - 4 + 1e-6);
    }
}

TEST_F(LineLayoutTest, WithShapingOffTheFieldAlignsTheText) {
    UnicodeStatic::settings().deactiveConvertor = true;
    EXPECT_EQ(shaped("سلام"), "سلام");
    using enum TextAlign;
    // Authored alignment, justify, and the alignment that the field ends with: right becomes
    // justify or left, while center stays.
    const std::tuple<TextAlign, bool, TextAlign> cases[] = {{Right, true, Justify},
                                                            {Right, false, Left},
                                                            {Center, true, Center},
                                                            {Center, false, Center}};
    for (const auto& [authored, justify, expected] : cases) {
        field->setDefaultTextFormat({.align = authored});
        EXPECT_THAT(layOut("[[b]]سلام[[/b]]", {.justify = justify}), ElementsAre("سلام"));
        EXPECT_EQ(field->textFormat().align, expected);
    }
}

TEST_F(LineLayoutTest, TextsWithOneIdDoNotShareAResult) {
    const QString first = "پرسشنامه سلامت خانوار شماره 12 استان تهران و حومه شهر";
    const QString second = QString(first).replace("12", "21");
    // Without equal ids the test would prove nothing: the second text has to meet what the first
    // left under the same id.
    ASSERT_EQ(UnicodeStatic::textID(field.get(), first),
              UnicodeStatic::textID(field.get(), second));
    for (const QString& text : {first, second}) {
        EXPECT_EQ(UnicodeStatic::convert(text, {.useCash = true}), shaped(text));
        EXPECT_EQ(UnicodeStatic::convert(text, {.useCash = true, .arabicNumber = true}),
                  UnicodeStatic::arabicNumber(shaped(text)));
        for (const bool justify : {true, false}) {
            const QStringList expected = layOut(text, {.justify = justify});
            UnicodeStatic::htmlText(*field, text, {.justify = justify});
            EXPECT_EQ(field->text().split('\r'), expected);
        }
    }
}

TEST_F(LineLayoutTest, TheCacheIsWrittenLaterAndServesTheNextRun) {
    UnicodeStatic::htmlText(*field, "سلام");
    EXPECT_FALSE(store().file().exists());
    // Time must pass before the crash, as the line above shows that nothing is on disk right after
    // the layout.
    advance(60'000);
    restart(Ending::Crash);

    // A changed entry shows that the text is not laid out again.
    const QString id = UnicodeStatic::textID(field.get(), "سلام", unlimitedLines);
    EXPECT_EQ(id, "600,4,سلام,سلام,3180,3191,28,B Yekan Regularfalse,4294967295");
    const QVariantList entry = store().value("unicodetemp").toMap().value(id).toList();
    store().setValue("unicodetemp", QVariantMap{{id, QVariantList{entry.value(0), "kept"}}});
    // Changed after the entry was made: the text comes from the cache, but the colour must be the
    // field's present one.
    field->setTextColor(0xFF);
    UnicodeStatic::htmlText(*field, "سلام");
    EXPECT_EQ(field->text(), "kept");
    EXPECT_EQ(field->textFormat().color, 0xFF);

    UnicodeStatic::convert("آب", {.useCash = true});
    restart();
    // The second entry was made just before an orderly restart, with no time passing, so such an
    // ending also writes what is still waiting.
    EXPECT_EQ(store().value("unicodetemp").toMap().size(), 2);
}

TEST_F(LineLayoutTest, TheOlderFitterStretchesWithTatweel) {
    const QString text =
        "<font color=\"#ff\">" + QString("پرسشنامه سلامت ").repeated(6) + "</font>";
    Unicode().UnicodeSet(*field, text, {.justifyFlag = true});
    const QStringList lines = field->text().split('\r');
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(field->numLines(), lines.size());
    EXPECT_TRUE(lines.first().contains(u'\u0640'));
    // U+FB58 is the initial form of peh, which stands once in each of the six repeats, so no word
    // was lost or doubled.
    EXPECT_EQ(field->text().count(u'\uFB58'), 6);
    EXPECT_EQ(field->richText().formatAt(field->text().size() - 1).color, 0xFF);
}

} // namespace
} // namespace tavelin
