/*
 * Pins down two Base64 codecs: one for bytes that stops at foreign characters, and one for text
 * that skips them and breaks lines.
 */
#include "foundation/images/Base64.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(Base64Test, TheByteDecoderStopsAtTheFirstForeignCharacter) {
    // The bits 111110 111111 1111(00) are 62, 63 and 60, hence "+/8" and one pad.
    EXPECT_EQ(Base64::EncodeByte("\xFB\xFF"), "+/8=");
    const std::pair<const char*, const char*> cases[] = {
        {"YWJj\nZGVm", "abc"}, {"YQ==YWJj", "a"}, {"YWI=YQ", "ab"}, {"YQ", "a"},
        {"YWJjZ", "abc"},      {"YWJjé", "abc"},  {"=YWJj", ""},    {"+/8=", "\xFB\xFF"}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(Base64::DecodeToByte(text), bytes) << text;
}

TEST(Base64Test, TheTextCodecBreaksLinesAndSkipsForeignCharacters) {
    const QString line = QString("YWFh").repeated(19) + u'\n';
    EXPECT_EQ(Base64::Encode(QString(57, u'a')), line);
    // 57 characters fill one line of 76. The 58th, U+0161, is cut to its low byte 0x61, an "a".
    EXPECT_EQ(Base64::Encode(QString(58, u'š')), line + "YQ==");
    // Without the skipped characters this is "YWJj/w": "abc" and the byte 0xFF.
    EXPECT_EQ(Base64::Decode("YW\n=Jjی/w"), "abcÿ");
    EXPECT_EQ(Base64::StringReplaceAll("a..b.", ".", "-"), "a--b-");
}

} // namespace
} // namespace tavelin
