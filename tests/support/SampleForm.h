#pragma once

#include "foundation/json/JSONParser.h"
#include "server/StandInServer.h"
#include "survey/records/FormFormViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavelin {

/// A questionnaire of a test's own. Question n has the id n, from 1; its options have the ids
/// 100n + 1 and up, and its sub-questions 100000n + 1 and up.
class SampleForm {
public:
    /// The stand-in's todo that `serve` gives this form to. It has one cell and no locations.
    static constexpr int todoId = 13;

    Ref<FormItemGenerationDataViewModel> add(int kind, int options = 0, int subQuestions = 0) {
        FormGenerationDataViewModel& content = *form->Items;
        const auto question = content.Items.emplace_back(make<FormItemGenerationDataViewModel>());
        const int id = int(content.Items.size());
        question->Item->Id = id;
        question->Item->FormItemType = kind;
        question->Item->Title =
            QStringLiteral("پرسش شماره %1 این پرسش‌نامه چیست؟").arg(id);
        for (int i = 1; i <= options; ++i) {
            const auto option = make<FormItemSelectOptionGenerationDataViewModel>();
            const auto text = make<SelectOptionViewModel>();
            option->SortOrder = i;
            option->SelectOptionId = text->Id = 100 * id + i;
            option->ResultValue = QString::number(i);
            text->Value = QStringLiteral("گزینه %1").arg(text->Id);
            question->SelectOptions.push_back(option);
            content.SelectOptions.push_back(text);
        }
        for (int i = 1; i <= subQuestions; ++i) {
            const auto& child = content.ItemChildren.emplace_back(make<FormItemViewModel>());
            child->Id = 100'000 * id + i;
            child->ParentId = id;
            child->Title = QString::number(i);
        }
        return question;
    }

    void serve(StandInServer& server) const {
        server.edit([&](SurveyService& service) {
            for (const QJsonValue& todo : std::as_const(service.data.todos)) {
                if (todo["Todo"]["Id"] != todoId)
                    continue;
                form->Form->Id = todo["FormId"].toInt();
                service.data.forms[form->Form->Id] =
                    QJsonDocument::fromJson(JSONParser::stringifyUtf8(form)).object();
            }
        });
    }

    const Ref<FormFormViewModel> form = make<FormFormViewModel>();
};

} // namespace tavelin
