#include "content/shaping/Unicode.h"

#include "support/RuntimeTest.h"

#include <fribidi.h>

namespace tavelin {
namespace {

class UnicodeTest : public RuntimeTest {
protected:
    QString shape(const QString& text) { return shaper.toUnicode(text); }

    Unicode shaper;
};

const QString salam = QStringLiteral("\uFEE1\uFEFC\uFEB3");

TEST_F(UnicodeTest, WritesFormsInVisualOrder) {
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
        {"f(x)", "(x)f"},
        {"one سلام two", " two" + salam + "one "},
        {"سلام😀𝒜", "𝒜😀" + salam},
    };
    for (const auto& [logical, visual] : cases)
        EXPECT_EQ(shape(logical), visual);
    EXPECT_EQ(shaper.toUnicode("ب", 1), "\uFE90");
    EXPECT_EQ(shaper.toUnicode("ب", 2), "\uFE91");
    EXPECT_EQ(shaper.toUnicode("ب", 3), "\uFE92");
}

TEST_F(UnicodeTest, TheNeutralSetDecidesTheOrderOfADate) {
    EXPECT_EQ(shape("1405/10/25"), "25/10/1405");
    Unicode::settings().estesna = "[]»«)(\"";
    EXPECT_EQ(shape("1405/10/25"), "25/10/1405") << "an instance keeps what it has learnt";
    EXPECT_EQ(Unicode().toUnicode("1405/10/25"), "1405/10/25");
}

TEST_F(UnicodeTest, LookingAheadKeepsPunctuationWithWhatFollows) {
    Unicode::settings().smartTextAlign = true;
    EXPECT_EQ(shape("f(x) a-b"), "f(x) a-b");
    EXPECT_EQ(shape("سلام.سلام."), "." + salam + "." + salam);
}

TEST_F(UnicodeTest, RevertsEachLine) {
    EXPECT_EQ(shaper.revertConvert(shape("کتاب") + '\r' + shape("بهتر")), "کتاب\rبهتر");
}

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

TEST_F(UnicodeTest, ConvertsServerHtml) {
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
    EXPECT_EQ(Unicode::htmlCorrect("<p><a href=\"u\">a</a></p>",
                                   {.linkColor = 0xFF, .replacePwithEnter = true}),
              "<p><FONT COLOR=\"#ff\"><A href=\"u\">a</A></FONT>\n");
}

TEST_F(UnicodeTest, ShapesAroundTags) {
    EXPECT_EQ(shaper.HTMLUnicode("A<b>B</b>C<i>D<u>E</u></i>F"), "F<i><u>E</u>D</i>C<b>B</b>A");
    EXPECT_EQ(shaper.HTMLUnicode("<b>سلام"), salam);
    EXPECT_EQ(shaper.HTMLUnicode("سلام</b>"), "سلام</b>");
    EXPECT_EQ(shaper.HTMLUnicode("&laquo;سلام&raquo;&nbsp;<18"), " &lt;18«" + salam + "»");
}

} // namespace
} // namespace tavelin
