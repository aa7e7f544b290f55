/*
 * Parses short JSON samples into records, then checks the values the records work out and the text
 * they are written back as. The shared read() helper starts from a default record, so a sample
 * needs to name only the fields its test is about.
 */
#include "foundation/json/JSONParser.h"
#include "runtime/core/Errors.h"
#include "support/RuntimeTest.h"
#include "support/ScopedZone.h"
#include "survey/managers/LocalArchivedFeedback.h"
#include "survey/records/FormFormViewModel.h"
#include "survey/records/MemberSaveLocationModel.h"
#include "survey/records/TodoFormViewModel.h"

namespace tavelin {

namespace {

using RecordsTest = RuntimeTest;

// Fields that the JSON leaves out show the defaults of a newly made record, which the archive test
// below relies on.
template <class T>
Ref<T> read(const QString& json) {
    Ref<T> record = make<T>();
    return JSONParser::parse(json, record);
}

// Compares the whole text, so a renamed, added or reordered field, or a changed default, fails
// here. Archives already on a device are read by these names. The one empty object in Items and in
// files makes the fields of their elements appear too.
TEST_F(RecordsTest, TheArchiveFormatStaysAsItIs) {
    const auto entry = read<LocalArchivedFeedback>(R"({"form":{"Items":[{}]},"files":[{}]})");
    EXPECT_EQ(
        JSONParser::stringify(entry),
        R"({"form":{"FormFill":{"TodoName":"","GPSRequired":false,"Id":0,"TodoId":0,)"
        R"("DeviceUniqueId":null,"Firstname":null,"Lastname":null,"DateOfBirthDateTime":null,)"
        R"("Address":null,"GenderTypeCode":0,"DeviceStartDateTime":null,)"
        R"("DeviceEndDateTime":null,"GPSLatitudeStart":null,"GPSLongitudeStart":null,)"
        R"("GPSLatitudeEnd":null,"GPSLongitudeEnd":null,"DeviceFileCount":0,)"
        R"("SamplingTableX":0,"SamplingTableY":0,"ProjectFormFillStatusType":0},)"
        R"("Location":{"Id":null,"CityNumber":0,"AreaNumber":0,"Zone":0,"Block":0},)"
        R"("Items":[{"isItNecessary":true,"FormItemId":0,"FormItemSelectOptionGroupId":0,)"
        R"("SelectOptionId":0,"Value":"","Description":""}]},)"
        R"("files":[{"DeviceUniqueId":null,"FormItemId":0,"_local_file_location":null}],)"
        R"("isSent":false,"isCompleted":false,"isLocalDemo":false,"savedFileLocation":null})");
}

TEST_F(RecordsTest, CellsCountWhatIsLeft) {
    const auto table = read<SamplingTableFormViewModel>(R"({"SamplingTableValues":[
        {"Value":3,"FillCount":1},{"Value":"3","FillCount":5},{"Value":"many"}]})");
    // The text "3" counts as a number and "many" as nothing: 3 + 3 + 0 = 6.
    EXPECT_EQ(table->totalRequiredForms(), 6);
    // The first cell has 3 - 1 = 2 left. The second is overfilled, 3 - 5, and counts as 0 instead
    // of taking 2 away from the others.
    EXPECT_EQ(table->leftForms(), 2);
    EXPECT_TRUE(table->SamplingTableValues[0]->isItFreeToSelect());
    EXPECT_FALSE(table->SamplingTableValues[1]->isItFreeToSelect());
    // The sums pass over a value that is not a number, but asking that cell itself throws.
    EXPECT_THROW(table->SamplingTableValues[2]->isItFreeToSelect(), TextMessage);

    // Text wins over Title, and Title wins over the range. The range needs both ends: 18 and 25
    // give "18-25", while 25 alone gives no title.
    const char* const titles[][2] = {{R"({"Text":"","Title":"b"})", ""},
                                     {R"({"Title":"b","Min":1,"Max":2})", "b"},
                                     {R"({"Min":18,"Max":25})", "18-25"},
                                     {R"({"Max":25})", ""}};
    for (const auto& [json, title] : titles)
        EXPECT_EQ(read<AxisViewModel>(json)->tableTitle(), title) << json;
}

TEST_F(RecordsTest, AccessorsTakePartInTheJson) {
    const auto todo =
        read<TodoFormViewModel>(R"({"TodoFileUId":"00000000-0000-0000-0000-000000000000"})");
    // Asked of a copy, so the value has to pass through the accessor both when written and when
    // read.
    EXPECT_TRUE(JSONParser::makeCopy(todo)->TodoFileUId().isNull());

    // One of the two times is local, so the zone is fixed for the rest of the test; elsewhere
    // Date(0) would not print as midnight.
    const ScopedZone zone("UTC");
    // Coordinates are written as text, and 35.70001 must keep all its decimals.
    const auto position = make<MemberSaveLocationModel>("id", Date(0), 51.4, 35.70001);
    EXPECT_EQ(
        JSONParser::stringify(JSONParser::makeCopy(position)),
        R"({"MemberUIdAuth":"id","Longitude":"51.4","Latitude":"35.70001",)"
        R"("_logDateTimeLocal":"1970-01-01T00:00:00-00:00","LogDateTime":"1970-01-01T00:00:00-00:00"})");
}

TEST_F(RecordsTest, AnOptionKeepsItsFirstTitleAndItsCloneIsItsOwn) {
    const auto form = read<FormGenerationDataViewModel>(
        R"({"SelectOptions":[{"Id":1,"Value":"a"},{"Id":2,"Value":"b"}],
        "Items":[{"SelectOptions":[{"SelectOptionId":2,"DisabledFormItemIds":[7,8]}]}]})");
    const auto option = form->Items[0]->SelectOptions[0];
    // The option holds just the id 2; its title "b" is looked up in the form's list.
    option->updateFromOptionList(form->SelectOptions);
    const auto clone = option->clone();
    clone->setTitle("typed");
    // Updating again must not replace a title that is already there, so "typed" stays. The
    // original still says "b", so the clone does not share its title.
    clone->updateFromOptionList(form->SelectOptions);
    EXPECT_EQ(option->getTitle(), "b");
    EXPECT_EQ(clone->getTitle(), "typed");
    EXPECT_THAT(clone->DisabledFormItemIds, testing::ElementsAre(7, 8));
}

} // namespace

} // namespace tavelin
