/*
 * Fixes how JSON text is turned into records and back, including dates, conversions and broken
 * input. A record describes itself through a table of fields, and the parser fills the members
 * that the table names and writes them in table order. Most tests send a value through parsing and
 * writing and compare the resulting text. The time zone is set to Tehran for each test, as dates
 * are written in local time.
 */
#include "foundation/json/JSONParser.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "support/RuntimeTest.h"
#include "support/ScopedZone.h"

namespace tavelin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Leaf final : Record {
    int id = 7;

    Fields fields() const override {
        // Static, so that the table still exists after fields() has returned.
        static constexpr JsonField table[] = {field<&Leaf::id>("id")};
        return table;
    }
};

// Has one member for each kind of value the parser handles. A null and an empty string, a present
// and a missing record, and one member outside the table make the differences visible.
struct Sample final : Record {
    int whole = 0;
    quint32 count = 0;
    double real = NaN;
    bool flag = false;
    QString none;
    QString text = "";
    std::optional<Date> date;
    Ref<Leaf> leaf = make<Leaf>();
    Ref<Leaf> absent;
    RecordList<Sample> children;
    std::vector<int> plain;
    QVariant any;
    int unlisted = 0;

    int twice() const { return whole * 2; }

    Fields fields() const override {
        using R = Sample;
        static constexpr JsonField table[] = {
            field<&R::whole>("whole"),       field<&R::count>("count"), field<&R::real>("real"),
            field<&R::flag>("flag"),         field<&R::none>("none"),   field<&R::text>("text"),
            field<&R::date>("date"),         field<&R::leaf>("leaf"),   field<&R::absent>("absent"),
            field<&R::children>("children"), field<&R::plain>("plain"), field<&R::any>("any"),
            readOnly<&R::twice>("twice")};
        return table;
    }
};

class JSONParserTest : public RuntimeTest {
protected:
    /// What a new record writes for `key` after it has read `value` there.
    static QString after(const QString& key, const QString& value) {
        Sample sample;
        // The additional key "unknown" checks that names outside the table are ignored. Passing
        // both arguments to one arg() call keeps a percent sign in the value from being replaced.
        JSONParser::parse(QString(R"({"%1":%2,"unknown":1})").arg(key, value), sample);
        // Writes the record, reads it back as plain data and writes the one value, so a case
        // compares just its own field.
        return JSONParser::stringify(JSONParser::parse(JSONParser::stringify(sample)).toMap()[key]);
    }

private:
    ScopedZone zone_{"Asia/Tehran"};
};

TEST_F(JSONParserTest, WritesEveryListedField) {
    EXPECT_EQ(JSONParser::stringify(make<Sample>()),
              R"({"whole":0,"count":0,"real":null,"flag":false,"none":null,"text":"","date":null,)"
              R"("leaf":{"id":7},"absent":null,"children":[],"plain":[],"any":null,"twice":0})");
}

TEST_F(JSONParserTest, ConvertsAValueToItsField) {
    // Numbers are cut towards zero and wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1. Text
    // that is no number gives 0, or NaN for a real, which is written as null. Text is true unless
    // empty, even "false". In /Date(1523795400000+0100)/ the milliseconds alone count: 12:30 UTC
    // is 17:00 in Tehran, where the summer offset was +04:30. Text without a zone is taken as
    // local time. A record that is null is not created.
    const char* const cases[][3] = {
        {"whole", "-3.7", "-3"},
        {"whole", R"("12")", "12"},
        {"whole", "true", "1"},
        {"whole", R"("x")", "0"},
        {"whole", "4294967297", "1"},
        {"whole", "1e300", "0"},
        {"count", "-1", "4294967295"},
        {"real", "null", "0"},
        {"real", R"("x")", "null"},
        {"real", "35.68919781234567", "35.68919781234567"},
        {"flag", R"("false")", "true"},
        {"flag", R"("")", "false"},
        {"flag", "0", "false"},
        {"flag", "[]", "true"},
        {"none", "null", "null"},
        {"none", R"("")", R"("")"},
        {"none", "1.5", R"("1.5")"},
        {"text", "null", R"("null")"},
        {"text", R"({"a":[true]})", R"("{\"a\":[true]}")"},
        {"date", R"("soon")", "null"},
        {"date", R"("2018-04-15T17:00:00")", R"("2018-04-15T17:00:00+04:30")"},
        {"date", R"("2018-04-15T12:30:30.1234567Z")", R"("2018-04-15T17:00:30+04:30")"},
        {"date", R"x("\/Date(1523795400000+0100)\/")x", R"("2018-04-15T17:00:00+04:30")"},
        {"date", R"x("/Date(1523795400000+04:30)/")x", R"("2018-04-15T17:00:00+04:30")"},
        {"date", R"x("/Date(-1000)/")x", R"("1970-01-01T03:29:59+03:30")"},
        {"leaf", "null", "null"},
        {"leaf", "3", R"({"id":7})"},
        {"leaf", R"({"id":1})", R"({"id":1})"},
        {"absent", R"({"id":1})", "null"},
        {"children", "3", "[]"},
        {"any", R"({"a":[1,null,""]})", R"({"a":[1,null,""]})"},
        {"twice", "4", "0"}};
    for (const auto& [key, value, expected] : cases)
        EXPECT_EQ(after(key, value), expected) << key << " given " << value;
    for (const char* line :
         {"But the value is null", "The parameter children cannot pars on Vector",
          "The parameter is readonly : null"})
        EXPECT_THAT(log().toStdString(), HasSubstr(line));
}

TEST_F(JSONParserTest, GoesByWhatAFieldHoldsAlready) {
    Sample sample;
    sample.plain = {1, 2, 3};
    sample.date = Date(5000);
    sample.children = {make<Sample>(), make<Sample>(), make<Sample>()};
    sample.any = QVariantMap{{"kept", "text"}};
    const Ref<Sample> old = sample.children[0];
    // The plain list is overwritten by index and keeps its longer tail, but records are replaced
    // by new ones and their list takes the new length. A null leaves the date alone. The map keeps
    // its own keys and types: 5 becomes the text "5", and "other" is dropped.
    JSONParser::parse(R"({"plain":[9],"date":null,"children":[{"whole":4},null],
                          "any":{"kept":5,"other":1}})",
                      sample);
    EXPECT_THAT(sample.plain, ElementsAre(9, 2, 3));
    EXPECT_EQ(sample.date, Date(5000));
    ASSERT_EQ(sample.children.size(), 2);
    EXPECT_EQ(sample.children[0]->whole, 4);
    // The earlier first child was replaced, not refilled, so whoever still holds it sees no
    // change.
    EXPECT_EQ(old->whole, 0);
    EXPECT_EQ(JSONParser::stringify(sample.any), R"({"kept":"5"})");

    Ref<Sample> catcher = old;
    // A null document returns the target as it was.
    EXPECT_EQ(JSONParser::parse("null", catcher), old);
    Date date(0);
    EXPECT_EQ(JSONParser::parse(R"( "1970-01-01T00:00:01Z" )", date), Date(1000));
}

TEST_F(JSONParserTest, TypedAnswersComeBackExactly) {
    // These resemble dates or are awkward to encode, and must come back unchanged. One has month
    // 13, some have text after a valid date, and 15 April 2018 was a Sunday, not a Monday. Others
    // hold half a surrogate pair, a byte order mark or a zero character.
    const QString texts[] = {"see /Date(5)/ above",
                             "/Date(soon)/",
                             "/Date(5)/ ",
                             "T-shirt sizes 10:20:30 in stock",
                             "1-2-3T4:5:6 is the gate code",
                             "2018-13-45T99:00:00",
                             "2018-04-15T17:00:00 or so",
                             "2018-04-15T17:00:00+",
                             "we met 15 17:00:00 a+b 2018",
                             "Mon Apr 15 17:00:00 GMT+0430 2018",
                             "سلام\u200cها «۱۲» \"\\/\n\t\x01 😀",
                             "null",
                             QString(QChar(0xD83D)) + "lone",
                             QString(QChar::ByteOrderMark) + "mark",
                             QString("a") + QChar(0) + QChar(0xFFFF),
                             "myDateKTDDateMineMineKTDorvakMineDate?"};
    for (const QString& text : texts) {
        const Ref<Sample> sample = make<Sample>();
        sample->text = text;
        EXPECT_EQ(JSONParser::makeCopy(sample)->text, text);
        EXPECT_EQ(JSONParser::reciver("key", text), text);
        EXPECT_EQ(JSONParser::dateController("key", text), text);
    }
}

TEST_F(JSONParserTest, ADateInATextFieldTravelsAsADate) {
    const Ref<Sample> sample = make<Sample>();
    sample->text = "2018-04-15T17:00:00+04:30";
    const Ref<Sample> copy = JSONParser::makeCopy(sample);
    // A text that is a complete date does change its form on the way through. dateController turns
    // it back, and writing the record gives the first form again.
    EXPECT_EQ(copy->text, "Sun Apr 15 17:00:00 GMT+0430 2018");
    EXPECT_EQ(JSONParser::dateController("text", copy->text), sample->text);
    EXPECT_THAT(JSONParser::stringify(copy).toStdString(), HasSubstr(sample->text.toStdString()));
    // The begin and end marks stand for the slashes and the word Date, so the 5 between them comes
    // out as a date literal.
    EXPECT_EQ(JSONParser::stringify(QString("myDateKTDDateMineMineKTDorvakMineDateBegin(5"
                                            "myDateKTDDateMineMineKTDorvakMineDateEnd)")),
              R"x("\/Date(5)\/")x");
}

TEST_F(JSONParserTest, ACopySharesNothing) {
    const RecordList<Sample> list{make<Sample>()};
    list[0]->leaf->id = 3;
    list[0]->unlisted = 5;
    list[0]->date = Date(1750);
    const RecordList<Sample> copy = JSONParser::makeCopy(list);
    // Changed after the copy was made, so a shared leaf would now show 4.
    list[0]->leaf->id = 4;
    EXPECT_EQ(copy.at(0)->leaf->id, 3);
    // The copy passes through JSON text. A member outside the table falls back to its default, and
    // the date loses its fraction of a second: 1750 becomes 1000.
    EXPECT_EQ(copy[0]->unlisted, 0);
    EXPECT_EQ(copy[0]->date, Date(1000));

    RecordList<Sample> refilled;
    JSONParser::parsParams(JSONParser::parse(JSONParser::stringify(copy)), refilled);
    EXPECT_EQ(JSONParser::stringify(refilled), JSONParser::stringify(copy));
}

TEST_F(JSONParserTest, MalformedOrTooDeepTextRaisesAndFillsNothing) {
    // "1,2" would be valid if it were merely wrapped in brackets, so the text has to be judged as
    // it stands. The long runs of brackets must raise an error instead of exhausting the stack.
    const QString texts[] = {"",
                             "<html>",
                             R"([{"whole":1})",
                             "[]]",
                             "1,2",
                             "1],[2",
                             "[1,]",
                             QString(200'000, u'['),
                             QString(5000, u'[') + QString(5000, u']')};
    for (const QString& text : texts) {
        RecordList<Sample> list{make<Sample>()};
        EXPECT_THROW(JSONParser::parse(text, list), RuntimeError) << qPrintable(text.left(20));
        // The target is not touched until the whole text has been parsed.
        EXPECT_EQ(list.size(), 1);
    }
    // With the object that after() puts around it this makes 1024 levels, which are still
    // accepted.
    const QString deepest = QString(1023, u'[') + QString(1023, u']');
    EXPECT_EQ(after("any", deepest), deepest);
}

} // namespace
} // namespace tavelin
