/*
 * Calls static helpers for Persian text, search, addresses, formatting and phone numbers with
 * small inputs and compares what they return. The inputs sit at the edges of each rule, such as a
 * text just at its length limit or a number with a wrong check digit. Sorting is also tried on
 * random names whose order contradicts itself.
 */
#include "content/text/StringFunctions.h"

#include "content/shaping/UnicodeStatic.h"
#include "content/text/PhoneNumberEditor.h"
#include "support/RuntimeTest.h"

#include <QRandomGenerator>

namespace tavelin {
namespace {

using S = StringFunctions;
using StringFunctionsTest = RuntimeTest;

TEST_F(StringFunctionsTest, DetectsAndNormalisesPersian) {
    // By the letters of the Arabic script, wherever they stand.
    EXPECT_FALSE(S::isPersian({}));
    // Digits and punctuation of the Arabic block do not count as letters.
    for (const QString text : {"it\u2019s", "forms \u2013 \u201Cpens\u201D, paper", "Привет",
                               "۱۲۳ \u066B ٤", "\u060C\u061F"})
        EXPECT_FALSE(S::isPersian(text)) << text.toStdString();
    // One letter is enough, even after 5000 Latin ones, and so is a letter already in its joined
    // form.
    for (const QString& text :
         {QString(5000, 'a') + "ب", QStringLiteral("\uFEB3"), QStringLiteral("Kurdish \u06B5")})
        EXPECT_TRUE(S::isPersian(text)) << text.left(10).toStdString();
    EXPECT_TRUE(S::isArabic("بِسْمِ اللَّهِ"));
    EXPECT_FALSE(S::isArabic("به نام خدا"));
    EXPECT_EQ(UnicodeStatic::KaafYe("\u06A9\u06CC\u0649ب"), "\u0643\u064A\u064Aب");
    EXPECT_EQ(UnicodeStatic::numberCorrection("ب۰۹٠٩x"), "ب0909x");
}

TEST_F(StringFunctionsTest, Shortens) {
    // The limit here is 10 and the dots count towards it: 7 letters and 3 dots.
    EXPECT_EQ(S::shorten(QString(30, 'a')), "aaaaaaa...");
    EXPECT_EQ(S::shorten("12345678 abcdefgh"), "12345678...");
    EXPECT_EQ(S::shorten("1234567 90"), "1234567 90");
    EXPECT_EQ(S::shorten("abcd", 2), "...");
    // Four emoji are 8 units. Cutting at 6 - 3 = 3 would split the second one, so only the first
    // stays.
    EXPECT_EQ(S::shorten("😀😀😀😀", 6), "😀...");
    EXPECT_EQ(S::shorten("a\r\nb\nc", 10, "-"), "a-b-c");
}

TEST_F(StringFunctionsTest, ComparesByThePersianAlphabet) {
    // The alphabet decides, not the code: teh has a lower code than peh but comes after it.
    EXPECT_EQ(S::compairFarsiString("پدر", "تیر"), -1);
    EXPECT_EQ(S::compairFarsiString("هوا", "وزن"), 1);
    EXPECT_EQ(S::compairFarsiString("\u06A9ار", "\u0643م"), 0);
    EXPECT_EQ(S::compairFarsiString("Zoo", "اب"), -1);
    EXPECT_EQ(S::compairFarsiString("B", "a"), 1);
    EXPECT_EQ(S::compairFarsiString({}, "a"), -1);
}

TEST_F(StringFunctionsTest, SortsSafelyWhereTheOrderGoesInACircle) {
    // Peh is before teh by the alphabet, and teh before the digit before peh by code.
    const QStringList circle = {"پ", "ت", "٣"};
    QRandomGenerator random(1);
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names += circle[random.bounded(3)] + QString::number(i);
    QStringList sorted = names;
    S::sortFarsi(sorted, std::identity());
    // No order of these names can be the right one, so the test asks only that none is lost or
    // doubled.
    EXPECT_TRUE(std::is_permutation(names.begin(), names.end(), sorted.begin(), sorted.end()));

    QStringList plain = {"تیر", "پل", "b", "پا", "A"};
    S::sortFarsi(plain, std::identity());
    // Words with the same first letter count as equal here and keep the order they came in, so پل
    // stays before پا.
    EXPECT_EQ(plain.join(' '), "A b پل پا تیر");
}

TEST_F(StringFunctionsTest, Searches) {
    // Each point holds the start of a match and the place after its end; matches may overlap.
    EXPECT_EQ(S::search("aaa", "aa"), (QList<QPoint>{{0, 2}, {1, 3}}));
    EXPECT_EQ(S::search("aaa", "aa", {.fineAll = false}).size(), 1);
    // The match covers 7 units for a pattern of 6, since the vowel mark is passed over but the
    // places refer to the text as given.
    EXPECT_EQ(S::search("x \u0643ِتاب 5", "\u06A9تاب ۵", {.arabic = true}), (QList<QPoint>{{2, 9}}));
    EXPECT_EQ(S::search("کتاب", "کتب", {.arabic = true}).size(), 0);
    EXPECT_EQ(S::search("کتاب", "کتب", {.arabic = true, .arabic2 = true}).size(), 1);
    EXPECT_EQ(S::search("a(b", "(", {.arabic = true}).size(), 1);
}

TEST_F(StringFunctionsTest, Validates) {
    for (const char* url : {"http://a.b", "HTTPS://a-1.example.org:80/x?y=1#z", "ftp://a.b/"})
        EXPECT_TRUE(S::isURL(url)) << url;
    for (const char* url : {"http://localhost/a.b", "http://a.b/x.", "http://a.b\n", "file://a.b"})
        EXPECT_FALSE(S::isURL(url)) << url;
    EXPECT_TRUE(S::isEmail("a.b@example.org"));
    EXPECT_FALSE(S::isEmail("a@example"));
    // The first nine digits, weighted from 10 down to 2, add up to 210, which leaves 1 when
    // divided by 11, so the check digit must be 1. Ten equal ones would pass this sum too, yet are
    // refused.
    EXPECT_TRUE(S::IsValidNationalCode("1234567891"));
    EXPECT_FALSE(S::IsValidNationalCode("1234567890"));
    EXPECT_FALSE(S::IsValidNationalCode("1111111111"));
    EXPECT_EQ(S::findMainDomain("HTTP://www.Example.org:81/a"), "example.org");
    EXPECT_EQ(S::findPortOfURL("http://example.org:81/a"), 81);
}

TEST_F(StringFunctionsTest, LinksEachAddressOnce) {
    EXPECT_EQ(S::generateLinks("at www.example.org/a@b, 021-123456"),
              "at <a href=\"http://www.example.org/a@b,\">www.example.org/a@b,</a> "
              "<a href=\"tel:021-123456\">021-123456</a>");
    EXPECT_EQ(S::generateLinks("a@example.org https://www.example.org", 0xFF),
              "<FONT COLOR=\"#ff\"><a href=\"mailto:a@example.org\">a@example.org</a></FONT> "
              "<FONT COLOR=\"#ff\"><a href=\"https://example.org\">https://example.org</a></FONT>");
    for (const QString same : {"www.example.org", "<A href=\"http://a.b\">http://a.b</A>"})
        EXPECT_EQ(S::generateLinks(same), same);
}

TEST_F(StringFunctionsTest, Formats) {
    // Seconds are rounded up before they are split: 59.2 becomes 60, and that carries into the
    // minutes.
    EXPECT_EQ(S::timeInString(59.2), "01:00");
    EXPECT_EQ(S::timeInString(3725), "01:02:05");
    EXPECT_EQ(S::currancyPrint(-123456.7891), "-123,456.7891");
    EXPECT_EQ(S::fileSizeInString(2500), "3 K");
    EXPECT_EQ(S::fileSizeInString(4e12), "4000 G");
    EXPECT_EQ(S::returnLasNumberPartInInteger("a1b23"), 23);
    EXPECT_EQ(S::removeNumberFromBegining("1 2-a-b"), "a-b");
    EXPECT_EQ(S::clearExtraSpaces(" a \n b\tc "), "a b\tc");
    EXPECT_EQ(S::utfToUnicode("au0628"), "aب");
    // The quotes inside the value gain a backslash; the one that already has it is left alone.
    EXPECT_EQ(S::clearDoubleQuartmarksOnJSON(R"({"a":"say "hi", \"x","b":["c"]})"),
              R"({"a":"say \"hi\", \"x","b":["c"]})");
}

TEST_F(StringFunctionsTest, PutsMobileNumbersInTheInternationalForm) {
    for (const char* number : {"0912 345-6789", "9123456789", "+989123456789", "989123456789",
                               "0989123456789", "00989123456789", "۰۹۱۲۳۴۵۶۷۸۹"})
        EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(number), "00989123456789") << number;
    for (const char* number :
         {"12345", "0812345678", "09123456x89", "0009123456789", "009891234567", "0044123456"})
        EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(number), "false") << number;
    // A number with another country's code is kept as it is, though the shorter one above is
    // refused.
    EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber("00441234567890"), "00441234567890");
}

} // namespace
} // namespace tavelin
