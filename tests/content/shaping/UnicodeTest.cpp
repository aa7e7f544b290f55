/*
 * Checks how the shaper turns typed text into joined letter forms in visual order, by fixed
 * strings and by comparison with FriBidi. The comparisons take the order of the letters through
 * lettersOf and the joining through joinedFormsOf, so a failure tells which of the two went wrong.
 * Tests that need another paragraph direction set it on the shaper before use or make a shaper of
 * their own. The last tests cover HTML, first its conversion to the tags of a field, then shaping
 * around tags.
 */
#include "content/shaping/Unicode.h"

#include "support/FriBidiOrder.h"
#include "support/RuntimeTest.h"

#include <QRandomGenerator>

namespace tavelin {
namespace {

class UnicodeTest : public RuntimeTest {
protected:
    QString shape(const QString& text) { return shaper.toUnicode(text); }

    // GoogleTest builds the fixture anew for each test, so a direction set on this shaper does not
    // reach the next test.
    Unicode shaper;
};

const QString salam = QStringLiteral("\uFEE1\uFEFC\uFEB3");

TEST_F(UnicodeTest, WritesFormsInVisualOrder) {
    // Each expected string reads from the left edge, so a Persian word begins with its last
    // letter. U+200C is left out of the result but still parts the letters: the heh before it
    // takes its final form and the heh after it its initial one. U+200D is left out too, yet makes
    // a lone heh take the initial form, as if a letter followed. The emoji and 𝒜 change places as
    // whole characters, never as halves of a surrogate pair.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"سلام", salam},
        {"لا", "\uFEFB"},
        {"الله", "\uFEEA\uFEE0\uFEDF\uFE8D"},
        {"نامه\u200Cها", "\uFE8E\uFEEB\uFEEA\uFEE3\uFE8E\uFEE7"},
        {"ا\u0653ب", "\uFE8F\uFE81"},
        {"ب\u064Eب\u064C", "\uE824\uFE90\u064E\uFE91"},
        {"بـب", "\uFE90\u0640\uFE91"},
        {"سلام, سلام", salam + " \u060C" + salam},
        {"(سلام)", "(" + salam + ")"},
        {"سلام ۱۲ سلام", salam + " ۱۲ " + salam},
        {"سلام۵سلام", salam + "5" + salam},
        {"two words", "two words"},
        {"f(x)", "f(x)"},
        {"one سلام two", "two " + salam + " one"},
        {"ه\u200D", "\uFEEB"},
        {"ب\u200Dب", "\uFE90\uFE91"},
        {"سلام\u00A0سلام", salam + "\u00A0" + salam},
        {"سلام\u200F.", "." + salam},
        {"سلام😀𝒜", "𝒜😀" + salam},
    };
    for (const auto& [logical, visual] : cases)
        EXPECT_EQ(shape(logical), visual);
    // The second argument says on which sides the text joins something outside it: 1 gives the
    // final form, 2 the initial one, and 3, both together, the medial one.
    EXPECT_EQ(shaper.toUnicode("ب", 1), "\uFE90");
    EXPECT_EQ(shaper.toUnicode("ب", 2), "\uFE91");
    EXPECT_EQ(shaper.toUnicode("ب", 3), "\uFE92");
}

TEST_F(UnicodeTest, KeepsNumbersWholeAndTheCommaInThem) {
    // A comma between two digits stays as typed, while one followed by a space becomes the Arabic
    // comma, so "۱,۲ و ۳, ۴" holds one of each. In "سلام -3" the sign goes to the right of the
    // digit, where a reader coming from the right meets it first.
    const std::pair<QString, QString> cases[] = {
        {"1405/10/25", "1405/10/25"},
        {"قیمت: 1,250,000 ریال", shape("ریال") + " 1,250,000 :" + shape("قیمت")},
        {"بلوک 6، ناحیه", shape("ناحیه") + " \u060C6 " + shape("بلوک")},
        {"۱,۲ و ۳, ۴", "۴ \u060C۳ " + shape("و") + " ۱,۲"},
        {"45% سلام", salam + " 45%"},
        {"سلام -3", "3- " + salam},
    };
    for (const auto& [logical, visual] : cases)
        EXPECT_EQ(shape(logical), visual) << logical.toStdString();
}

// A comma that stands in left-to-right text, or between Latin words and numbers in Persian text,
// is no Persian comma.
TEST_F(UnicodeTest, WritesTheArabicCommaOnlyInRightToLeftText) {
    Unicode byText;
    byText.setDirectionByText(true);
    // Each row names its shaper, since the direction of the paragraph counts. Direction alone does
    // not decide: "1390, 1391" runs from right to left and still keeps its Latin comma, while the
    // comma between a Persian word and LTE turns Arabic. The expected words are shaped one at a
    // time, so the fixture's shaper serves for both kinds of row.
    const std::tuple<Unicode*, QString, QString> cases[] = {
        {&shaper, "شبکه LTE, 4G و", shape("و") + " LTE, 4G " + shape("شبکه")},
        {&shaper, "از A, B, C", "A, B, C " + shape("از")},
        {&shaper, "سال 1390, 1391", "1391 ,1390 " + shape("سال")},
        {&shaper, "سلام, LTE", "LTE \u060C" + salam},
        {&shaper, "Hello, world", "Hello, world"},
        {&byText, "forms, pens, سلام", "forms, pens, " + salam},
        {&byText, "سلام, دنیا", shape("دنیا") + " \u060C" + salam},
    };
    for (const auto& [shaper, logical, visual] : cases)
        EXPECT_EQ(shaper->toUnicode(logical), visual) << logical.toStdString();
}

// Numbers and dates are written from left to right, also among Persian words; a field that holds
// one asks for a paragraph in that direction.
TEST_F(UnicodeTest, ALeftToRightParagraphKeepsANumberAsTyped) {
    shaper.setDirection(Unicode::Direction::LeftToRight);
    // All of these must come back unchanged. In a right-to-left paragraph the sign of -3 would
    // move behind the digit and the halves of "1 250" would change places.
    for (const QString text : {"-3", "-12.5", "1 250", "5-", "+98 912", "1405/10/08", "-۳"})
        EXPECT_EQ(shape(text), text) << text.toStdString();
    EXPECT_EQ(shape("3 سلام"), "3 " + salam);
    EXPECT_EQ(shape("سلام, دنیا"), shape("دنیا") + " \u060C" + salam);
}

TEST_F(UnicodeTest, TheFormerDirectionSettingsLeaveTheOrder) {
    const QString texts[] = {"1405/10/25 تا 1405/11/01", "f(x) a-b", "سلام.سلام.", "(12) سلام"};
    std::vector<QString> before;
    for (const QString& text : texts)
        before.push_back(shape(text));
    Unicode::settings().estesna = "[]»«)(\"";
    Unicode::settings().smartTextAlign = true;
    // Made after the settings changed, so it would show their effect even if a shaper read them
    // only when it is built.
    Unicode fresh;
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(fresh.toUnicode(texts[i]), before[i]) << texts[i].toStdString();
}

TEST_F(UnicodeTest, OrdersLinesAsFriBidiDoes) {
    // Besides plain sentences, the samples hold direction marks, embeddings, isolates and spaces
    // at the end. Such spaces follow the paragraph and not the word before them: "a b " from right
    // to left shows its last space on the left.
    const QString cases[] = {
        "منطقهٔ 6، ناحیهٔ 2، بلوک 14",
        "لطفاً صبر کنید. پیش از ارسال فرم را بخوانید.",
        "قیمت: 1,250,000 ریال",
        "45% از پاسخ\u200Cها",
        "تاریخ مصاحبه: 1405/10/08",
        "ساعت 12:30 تا 2.5 ساعت، دمای -3 درجه",
        "چوب 2 بار. test (ok) و نخ",
        "پرسشنامه Oral Health (نسخهٔ 2) را ببینید",
        "[سلام] {a} <b> «نقل‌قول» (x (y) z)",
        "سن <18 یا >65",
        "\u200Fabc\u200F def",
        "\u200Eسلام\u200E ab",
        "سلام \u061C12 ab",
        "a \u202Bسلام 12\u202C b",
        "\u2067abc def\u2069 سلام",
        "\u2066سلام 1\u2069 ab \u2068ok\u2069",
        "www.example.com/a?b=1",
        "   ",
        "سلام   ",
        "a b ",
        "1) گزینه",
        "ه\u064Fب\u0651ت 12",
    };
    for (const QString& text : cases)
        EXPECT_EQ(lettersOf(shape(text)), orderedByFriBidi(text)) << text.toStdString();
}

TEST_F(UnicodeTest, OrdersRandomMixedTextAsFriBidiDoes) {
    const QStringList parts = {
        "سلام", "پرسشنامه", "لا",     "و",      "می\u200Cرود", " ",    " ", "  ",    "(", ")",
        "[",    "]",        "«",      "»",      "،",           ",",    ".", ":",     "/", "-",
        "+",    "%",        "۱۲",     "45",     "6.7",         "Word", "a", "<",     ">", "!",
        "؟",    "\u200F",   "\u200E", "\u00A0", "\u0651",      "$",    "#", "\u0660"};
    QRandomGenerator random(14);
    // Together with the fixture's shaper this makes three, one for each paragraph direction that
    // FriBidi is asked for: right to left, by the text (FRIBIDI_PAR_ON) and left to right. Each
    // pair must match, or the comparison fails for lines that begin with numbers or signs.
    Unicode byText;
    byText.setDirectionByText(true);
    Unicode leftToRight;
    leftToRight.setDirection(Unicode::Direction::LeftToRight);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int count = 1 + random.bounded(12); count > 0; --count)
            text += parts[random.bounded(int(parts.size()))];
        ASSERT_EQ(lettersOf(shape(text)), orderedByFriBidi(text)) << text.toStdString();
        ASSERT_EQ(lettersOf(byText.toUnicode(text)), orderedByFriBidi(text, 0, -1, FRIBIDI_PAR_ON))
            << text.toStdString();
        ASSERT_EQ(lettersOf(leftToRight.toUnicode(text)),
                  orderedByFriBidi(text, 0, -1, FRIBIDI_PAR_LTR))
            << text.toStdString();
    }
}

// Where the language of the interface is not written in Arabic script, a paragraph takes the
// direction of its first letter: a Persian question keeps its question mark at its end, on the
// left, and a Latin line keeps its Persian words in place.
TEST_F(UnicodeTest, AParagraphCanTakeTheDirectionOfItsFirstLetter) {
    shaper.setDirectionByText(true);
    // Digits are not letters, so in "12 سلام" the Persian word decides and 12 goes to the right,
    // while the Q of "Q1: سلام" makes that line run from left to right.
    const std::pair<QString, QString> cases[] = {
        {"سلام؟", "\u061F" + salam},
        {"سلام.", "." + salam},
        {"Q1: سلام", "Q1: " + salam},
        {"one سلام two.", "one " + salam + " two."},
        {"12 سلام", salam + " 12"},
        {"سلام one", "one " + salam},
        {"2026", "2026"},
    };
    for (const auto& [logical, visual] : cases)
        EXPECT_EQ(shape(logical), visual) << logical.toStdString();
}

TEST_F(UnicodeTest, RevertsEachLine) {
    // Reversing the whole string at once would swap the two lines; here the first must stay first.
    EXPECT_EQ(shaper.revertConvert(shape("کتاب") + '\r' + shape("بهتر")), "کتاب\rبهتر");
}

// Shapes and orders one word with FriBidi. The direction is a variable because the call takes its
// address and may write the resolved direction back. The result has as many places as the input,
// so where two letters merge into a ligature a fill character remains; it is dropped, as is
// halfSpace1. QChar(code) holds one UTF-16 unit, so the words must stay within the basic plane.
QString shapedByFriBidi(const QString& word) {
    const QList<uint> logical = word.toUcs4();
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    EXPECT_TRUE(fribidi_log2vis(logical.data(), int(logical.size()), &direction, visual.data(),
                                nullptr, nullptr, nullptr));
    QString result;
    for (const FriBidiChar code : visual) {
        if (code != FRIBIDI_CHAR_FILL && code != Unicode::halfSpace1)
            result += QChar(code);
    }
    return result;
}

TEST_F(UnicodeTest, JoinsRealWordsAsFriBidiDoes) {
    const QString words =
        "پرسشنامه خانوار سلامت بهداشت دندان وضعیت چگونه ارزیابی می\u200Cکنید تحصیلات شغل درآمد "
        "هزینه مسکن ازدواج فرزند بیمارستان پزشک داروخانه ژاله مژده گزارش ثبت کثیف باعث جمعیت "
        "پنج حفظ صبح خدمات تلخ لذت کاغذ ضعف مریض طلاق خط ظرف نظر غذا تبلیغ باغ قانون حقوق "
        "کودک بزرگ جنگل نمک مسئول مؤسسه تأیید رئیس لازم بالا اسلام الآن لطفاً معلّم گچ هیچ توپ "
        "سپاس بچه\u200Cها ماه دانشگاه خاص شخص فصل عرض موضوع شمع سؤال إن برای کشوری آموزش نیروی";
    // FriBidi moves a mark to the other side of its letter; both join across it.
    const QRegularExpression marks("[\u064B-\u0652]");
    for (const QString& word : words.split(' ')) {
        // Our table writes the medial yeh in its Arabic form and leaves the isolated heh as it is.
        QString expected =
            shapedByFriBidi(word).replace(u'\uFBFF', u'\uFEF4').replace(u'\uFEE9', u'\u0647');
        EXPECT_EQ(shape(word).remove(marks), expected.remove(marks)) << word.toStdString();
    }
}

// Letters beyond Persian join as Unicode says, in the forms that Unicode has for them; a letter
// without forms is written as itself and still joins its neighbours. Marks, the soft hyphen and the
// word joiner sit inside a word.
TEST_F(UnicodeTest, JoinsTheLettersOfOtherLanguagesAsFriBidiDoes) {
    const QString words[] = {"پێویستە",  "خۆشحاڵ",     "ڕۆژ",        "گوڵ",   "دڵنیا", "بەڕێوەبەر",
                             "ٹوپی",     "ڈاکٹر",      "ہے",         "کہنا",  "بچے",   "ٹھیک",
                             "میں",      "ئۇيغۇر",     "بېكەت",      "ۋەتەن", "ښځه",   "ګډون",
                             "څوک",      "ړنګول",      "ټولنه",      "ډېر",   "ږغ",    "سنڌي",
                             "ڄاڻ",      "ڪجهه",       "ڤيتامين",    "رحمٰن",  "خانهٔ",  "سٔلام",
                             "ب\u0300ب", "سل\u00ADام", "سل\u2060ام", "مدرسة", "سةب"};
    for (const QString& word : words) {
        const QString ours = shape(word);
        EXPECT_EQ(lettersOf(ours), orderedByFriBidi(word)) << word.toStdString();
        EXPECT_EQ(joinedFormsOf(ours), joinedFormsOf(shapedLineByFriBidi(word)))
            << word.toStdString();
    }
    // Pins down the forms themselves. The mark U+0670 does not part the meem from the noon, which
    // still takes its final form. Teh marbuta joins only the letter before it, so the beh that
    // follows stands isolated. U+06B5 is written as itself here, and the waw before it is final
    // because it joins the gaf. The soft hyphen disappears but keeps lam and alef from merging:
    // they come out as two joined letters.
    const std::pair<QString, QString> cases[] = {
        {"رحمٰن", "\uFEE6\u0670\uFEE4\uFEA3\uFEAD"},
        {"سةب", "\uFE8F\uFE94\uFEB3"},
        {"خۆ", "\uFBDA\uFEA7"},
        {"گوڵ", "\u06B5\uFEEE\uFB94"},
        {"سل\u00ADام", "\uFEE1\uFE8E\uFEE0\uFEB3"},
    };
    for (const auto& [logical, visual] : cases)
        EXPECT_EQ(shape(logical), visual) << logical.toStdString();
}

TEST_F(UnicodeTest, ConvertsServerHtml) {
    // Tag names match in either case, and a comment vanishes with its text. In the last row
    // neither < begins a complete tag, so the string comes back as it was.
    const std::pair<QString, QString> cases[] = {
        {"<DIV class=\"x\"><p>a<br/><!-- c -->b</p></div>", "a\nb"},
        {"<strong>a</STRONG>", "<FONT SIZE=\"25\">a</FONT>"},
        {"<span style=\"color:#FF0000;\">a</span>", "<FONT COLOR=\"#FF0000\">a</FONT>"},
        {"<span style=\"font-size:x-small;\">a</span>", "<FONT SIZE=\"15\">a</FONT>"},
        {"<span dir=\"rtl\"><u>a</u></span>", "<FONT><u>a</u></FONT>"},
        {"x<a and p>q, <p", "x<a and p>q, <p"},
    };
    for (const auto& [server, field] : cases)
        EXPECT_EQ(Unicode::htmlCorrect(server), field);
    // With replacePwithEnter the closing tag of the paragraph becomes a line feed and the opening
    // one stays. The link colour is written in hexadecimal without leading zeros, so 0xFF gives
    // #ff.
    EXPECT_EQ(Unicode::htmlCorrect("<p><a href=\"u\">a</a></p>",
                                   {.linkColor = 0xFF, .replacePwithEnter = true}),
              "<p><FONT COLOR=\"#ff\"><A href=\"u\">a</A></FONT>\n");
}

TEST_F(UnicodeTest, ShapesAroundTags) {
    // None of these letters joins the one after it, so each has the same form alone as in the
    // string, and what remains to check is the place of the tags.
    const QString a = shape("آ"), b = shape("د"), c = shape("ر"), d = shape("ز"), e = shape("و");
    // The pieces change places, but each opening tag still comes before its text and nested tags
    // stay nested.
    EXPECT_EQ(shaper.HTMLUnicode("آ<b>د</b>ر<i>ز<u>و</u></i>آ"),
              a + "<i><u>" + e + "</u>" + d + "</i>" + c + "<b>" + b + "</b>" + a);
    EXPECT_EQ(shaper.HTMLUnicode("سلام <b>one two</b> ok"), "<b>one two</b> ok " + salam);
    EXPECT_EQ(shaper.HTMLUnicode("<b>سل</b>ام"), shape("ام") + "<b>" + shape("سل") + "</b>")
        << "letters do not join across a tag";
    EXPECT_EQ(shaper.HTMLUnicode("<b>سلام"), salam);
    // A closing tag that closes nothing is dropped, wherever it stands.
    const std::pair<QString, QString> strays[] = {
        {"سلام</b>", salam},
        {"سلام دنیا</span>", shape("دنیا") + " " + salam},
        {"</font>سلام", salam},
        {"<b>سل</b>ام</b>", shape("ام") + "<b>" + shape("سل") + "</b>"},
    };
    for (const auto& [html, shown] : strays)
        EXPECT_EQ(shaper.HTMLUnicode(html), shown) << html.toStdString();
    // Entities are decoded before ordering. The bare < is mirrored, as it stands in right-to-left
    // text, and comes out as an entity because the result is HTML again.
    EXPECT_EQ(shaper.HTMLUnicode("&laquo;سلام&raquo;&nbsp;<18"), "18&gt;\u00A0«" + salam + "»");
}

} // namespace
} // namespace tavelin
