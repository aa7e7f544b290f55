#include "fuzz/Fuzzing.h"
#include "runtime/core/Errors.h"
#include "survey/managers/LocalArchivedFeedback.h"
#include "survey/managers/UsableRecords.h"
#include "survey/records/MemberMessageViewModel.h"
#include "survey/records/SignInViewModel.h"
#include "survey/rest/RestFullJSONParser.h"

namespace tavelin {

namespace {

/// Reads the input as a whole reply, and as the model of a good one.
template <class Model>
Model read(const QByteArray& input, Model model) {
    make<RestFullJSONParser>(input, model);
    // The input goes in unquoted, so it can also break or close the envelope around it.
    make<RestFullJSONParser>(R"({"error":false,"model":)" + input + "}", model);
    JSONParser::stringify(model);
    return model;
}

} // namespace

void fuzz(const QByteArray& input) {
    auto todos = read(input, RecordList<TodoFormViewModel>());
    // The loop follows SamplingTableModel and the axes without a null check, so this filter has to
    // run first.
    keepUsableTodos(todos);
    for (const Ref<TodoFormViewModel>& todo : todos) {
        todo->creatLink();
        todo->SamplingTableModel->leftForms();
        for (const Ref<AxisViewModel>& axis : todo->SamplingTableModel->XAxis)
            axis->tableTitle();
    }

    const auto form = read(input, make<FormFormViewModel>());
    // A form that makeUsable turns down is not looked at any further.
    if (makeUsable(*form, *make<TodoFormViewModel>())) {
        expect(JSONParser::makeCopy(form)->totalQuestions() == form->totalQuestions(),
               "a copy has every question");
        whyItCannotBeFilled(*form);
    }

    read(input, make<SignInViewModel>());
    read(input, RecordList<MemberMessageViewModel>());
    read(input, RecordList<LocalArchivedFeedback>());
    read(input, Date(0));
    RestFullJSONParser::isFailureEnvelope(input);
}

} // namespace tavelin
