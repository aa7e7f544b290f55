#pragma once

#include "content/pages/LinkData.h"
#include "survey/records/Local_ProjectFormFillFileViewModel.h"
#include "survey/records/ProjectFormFillFormViewModel.h"

namespace tavelin {

/// One filled form on the device.
struct LocalArchivedFeedback final : Record {
    explicit LocalArchivedFeedback(const Ref<ProjectFormFillFormViewModel>& projectForm = nullptr)
        : form(projectForm ? projectForm : make<ProjectFormFillFormViewModel>()) {}

    /// What is uploaded.
    Ref<ProjectFormFillFormViewModel> form;
    /// The attachments that the server does not have yet, in the order in which they go.
    RecordList<Local_ProjectFormFillFileViewModel> files;
    /// The server has accepted the form.
    bool isSent = false;
    /// The form was stopped, whether finished or left.
    bool isCompleted = false;
    /// A demo is never uploaded.
    bool isLocalDemo = false;
    QString savedFileLocation;

    const QString& fillId() const { return form->FormFill->DeviceUniqueId; }
    bool awaitsUpload() const { return isCompleted && !isSent && !isLocalDemo; }
    /// The server holds the form and every one of its files. Until then the form counts as not yet
    /// sent, since what is still on the device goes with the device.
    bool isOnTheServer() const { return isSent && files.empty(); }

    /// Takes the place of the question's file with that extension. When the write fails it gives
    /// the reason and nothing has changed; otherwise an empty text.
    QString addFile(const QByteArray& bytes, const QString& extension, int formItemId);
    /// Its row in a list of filled forms.
    LinkData linkData();

    Fields fields() const override {
        using R = LocalArchivedFeedback;
        static constexpr JsonField table[] = {
            field<&R::form>("form"),
            field<&R::files>("files"),
            field<&R::isSent>("isSent"),
            field<&R::isCompleted>("isCompleted"),
            field<&R::isLocalDemo>("isLocalDemo"),
            field<&R::savedFileLocation>("savedFileLocation"),
        };
        return table;
    }
};

} // namespace tavelin
