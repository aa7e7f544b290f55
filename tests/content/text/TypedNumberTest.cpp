#include "content/text/TypedNumber.h"

#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

using TypedNumberTest = RuntimeTest;

TEST_F(TypedNumberTest, ReadsAmountsAsTheyAreWrittenAndNothingElse) {
    const struct {
        const char* typed;
        const char* plain; // null: no number
        bool slashIsPoint = false;
    } cases[] = {
        // Grouping: the Arabic separator always, a comma before whole groups of three.
        {"1,250,000", "1250000"},
        {"۱٬۲۵۰٬۰۰۰", "1250000"},
        {"1٬250", "1250"},
        {"1,250", "1250"},
        {"1,250.5", "1250.5"},
        {"1٬250,5", "1250.5"},
        // A lone comma before another count of digits is the point.
        {"12,5", "12.5"},
        {"12،75", "12.75"},
        {"1,2345", "1.2345"},
        {",5", "0.5"},
        // So is one after a first group that grouping never writes.
        {"0,750", "0.750"},
        {"12345,678", "12345.678"},
        {"00,250", "0.250"},
        {"-0,5", "-0.5"},
        {"12345,678,000", nullptr},
        {"0٬750", nullptr},
        {"12345٬678", nullptr},
        {"1,234٬567", "1234567"},
        {"−1,5", "-1.5"},
        // The point, and what may stand around the number.
        {"۱۲٫۵", "12.5"},
        {"12.", "12"},
        {".5", "0.5"},
        {" 42 ", "42"},
        {"+7", "7"},
        // One plain form.
        {"-0", "0"},
        {"-0.00", "0.00"},
        {"−,0", "0.0"},
        {"007", "7"},
        {"0000012", "12"},
        {"۰۰۱٬۲۵۰", nullptr},
        {"-0012.50", "-12.50"},
        {"0.5", "0.5"},
        {"۱۲/۵", "12.5", true},
        {"12/5", nullptr},
        // Mixed in another way, or not numbers in this form.
        {"1.250.000", nullptr},
        {"1.250,5", nullptr},
        {"1.250,500", nullptr},
        {"1,25,000", nullptr},
        {"1,250,5", nullptr},
        {"12,5٬000", nullptr},
        {"1٬25", nullptr},
        {"1.5٬000", nullptr},
        {"12,", nullptr},
        {"1,,250", nullptr},
        {",250", nullptr},
        {"1/2/3", nullptr, true},
        {"1 250", nullptr},
        {"1e5", nullptr},
        {"1e400", nullptr},
        {"Infinity", nullptr},
        {"-Infinity", nullptr},
        {"NaN", nullptr},
        {"0x10", nullptr},
        {"--5", nullptr},
        {"5-", nullptr},
        {"-", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"1۲a", nullptr},
    };
    for (const auto& each : cases) {
        const std::optional<QString> plain =
            TypedNumber::plain(QString::fromUtf8(each.typed), {.slashIsPoint = each.slashIsPoint});
        EXPECT_EQ(plain, each.plain ? std::optional(QString::fromUtf8(each.plain)) : std::nullopt)
            << each.typed;
    }
}

} // namespace
} // namespace tavelin
