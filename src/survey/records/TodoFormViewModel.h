#pragma once

#include "content/pages/LinkData.h"
#include "foundation/json/Record.h"
#include "survey/records/ProjectViewModel.h"
#include "survey/records/SamplingTableFormViewModel.h"
#include "survey/records/TodoLocationCodeFormViewModel.h"
#include "survey/records/TodoViewModel.h"

#include <QJsonObject>

namespace tavelin {

/// One todo as the todo list delivers it: a form of a project, to be filled by a sampling table.
class TodoFormViewModel final : public Record {
public:
    QString TodoFileExtension;
    QString TodoFileFileName;
    /// The `Id` of the `Form` of the todo's questionnaire.
    quint32 FormId = 0;
    QString FormTitle;
    QString StartShamsiDateTime;
    QString EndShamsiDateTime;
    Ref<ProjectViewModel> Project = make<ProjectViewModel>();
    Ref<TodoViewModel> Todo = make<TodoViewModel>();
    Ref<SamplingTableFormViewModel> SamplingTableModel = make<SamplingTableFormViewModel>();
    RecordList<TodoLocationCodeFormViewModel> TodoLocationCodes;

    /// The id of the map file; null when the todo has no map, which the server says with an
    /// all-zero id.
    QString TodoFileUId() const { return todoFileUId_; }
    void setTodoFileUId(const QString& id) {
        todoFileUId_ = id == u"00000000-0000-0000-0000-000000000000" ? QString() : id;
    }

    /// Whether a todo of the server's holds what it takes to be listed: a `Todo` with an id, a form
    /// id, and a project and a sampling table unless they are left out.
    static bool fitsModel(const QJsonObject& todo) {
        return todo.value(u"Todo").isObject() &&
               JsonReader::holdsId<int>(todo[u"Todo"].toObject().value(u"Id")) &&
               JsonReader::holdsId<quint32>(todo.value(u"FormId")) &&
               !todo.value(u"Project").isNull() && !todo.value(u"SamplingTableModel").isNull();
    }

    /// Named after the project, with the todo's id and this record.
    LinkData creatLink() {
        return LinkData().createLinkFor(QString::number(Todo->Id), this, -1, Project->Title);
    }

    Fields fields() const override {
        using R = TodoFormViewModel;
        static constexpr JsonField table[] = {
            field<&R::TodoFileExtension>("TodoFileExtension"),
            field<&R::TodoFileFileName>("TodoFileFileName"),
            accessor<&R::TodoFileUId, &R::setTodoFileUId>("TodoFileUId"),
            idField<&R::FormId>("FormId"),
            field<&R::FormTitle>("FormTitle"),
            field<&R::StartShamsiDateTime>("StartShamsiDateTime"),
            field<&R::EndShamsiDateTime>("EndShamsiDateTime"),
            field<&R::Project>("Project"),
            field<&R::Todo>("Todo"),
            field<&R::SamplingTableModel>("SamplingTableModel"),
            field<&R::TodoLocationCodes>("TodoLocationCodes"),
        };
        return table;
    }

private:
    QString todoFileUId_;
};

} // namespace tavelin
