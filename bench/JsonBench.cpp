/*
 * Measures the project's JSON parser and writer against Qt's on a long list of filled-in forms.
 * One list is built and stringified once, and both parsers then read that same text, ours as a
 * QString and Qt's as UTF-8 bytes made beforehand, so no conversion falls into either time.
 * Parsing is checked by writing the records out again before its figure is reported. The list and
 * Qt's document, both made before any timing, then serve the stringify comparison.
 */
#include "Figures.h"
#include "foundation/json/JSONParser.h"
#include "support/RuntimeTest.h"
#include "support/ScopedZone.h"
#include "survey/records/ProjectFormFillFormViewModel.h"

#include <QJsonDocument>

namespace tavelin {
namespace {

using Forms = RecordList<ProjectFormFillFormViewModel>;

// Gives 820 * 50 = 41,000 answers. Questions 0, 4, ... 48 of each form, 13 in all, carry a text
// and the other 37 an option id, which mixes long strings with short numbers. The largest date
// offset, 819 * 660'000 = 540,540,000, still fits an int.
Forms sixMegabytesOfForms() {
    Forms forms;
    for (int i = 0; i < 820; ++i) {
        const auto& form = forms.emplace_back(make<ProjectFormFillFormViewModel>());
        form->FormFill->DeviceUniqueId = "form_" + QString::number(i);
        form->FormFill->TodoName = "پیمایش سلامت دهان و دندان";
        form->FormFill->DeviceStartDateTime = Date(Date::now().time() + i * 600'000);
        form->FormFill->DeviceEndDateTime = Date(Date::now().time() + i * 660'000);
        form->FormFill->GPSLatitudeStart = form->FormFill->GPSLatitudeEnd = 35.7 + i * 1e-5;
        form->FormFill->GPSLongitudeStart = form->FormFill->GPSLongitudeEnd = 51.4 + i * 1e-5;
        for (int question = 0; question < 50; ++question) {
            const auto& answer = form->Items.emplace_back(make<ProjectFormFillFormItemViewModel>());
            answer->FormItemId = 10'000 + question;
            if (question % 4 == 0)
                answer->Value =
                    "درمانگاه محله دور است و نوبت دیر می‌دهند";
            else
                answer->SelectOptionId = question;
        }
    }
    return forms;
}

/// Times the two in turns, so that both meet the same load on the machine, and gives the turn with
/// the median ratio.
template <class Work, class Reference>
std::pair<double, double> medianPair(Work work, Reference reference) {
    // An odd count gives one middle turn: index 21 / 2 = 10, with ten turns on either side.
    std::array<std::pair<double, double>, 21> turns;
    for (auto& turn : turns)
        turn = {bestOf(1, work), bestOf(1, reference)};
    // Sorting whole pairs by their ratio keeps the two times of a turn together. Separate medians
    // could come from turns under different loads.
    std::sort(turns.begin(), turns.end(),
              [](const auto& a, const auto& b) { return a.first / a.second < b.first / b.second; });
    return turns[turns.size() / 2];
}

using JsonBench = RuntimeTest;

TEST_F(JsonBench, KeepsUpWithQt) {
    const ScopedZone zone("Asia/Tehran");
    const Forms forms = sixMegabytesOfForms();
    const QString text = JSONParser::stringify(forms);
    const QByteArray bytes = text.toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QString size = QString::asprintf(", %.1f MB of records", double(bytes.size()) / 1e6);

    // Every turn parses into this same list, so the comparison below also fails if records of an
    // earlier turn stay in it.
    Forms read;
    const auto [parse, fromJson] =
        medianPair([&] { JSONParser::parse(text, read); },
                   [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes)); });
    // Compared inside ASSERT_TRUE because ASSERT_EQ would print both texts, megabytes long, on
    // failure.
    ASSERT_TRUE(JSONParser::stringify(read) == text);
    reportRatio("JSON parse" + size, parse, "QJsonDocument::fromJson", fromJson, 2);

    const auto [stringify, toJson] =
        medianPair([&] { benchmark::DoNotOptimize(JSONParser::stringify(forms)); },
                   [&] { benchmark::DoNotOptimize(document.toJson(QJsonDocument::Compact)); });
    reportRatio("JSON stringify" + size, stringify, "QJsonDocument::toJson", toJson, 1);
}

} // namespace
} // namespace tavelin
