#pragma once

#include "survey/records/ProjectFormFillFileViewModel.h"

namespace tavelin {

/// An attachment that waits on the device for its upload, in the storage folder "formFilesFolder".
struct Local_ProjectFormFillFileViewModel final : Record {
    Local_ProjectFormFillFileViewModel() = default;
    /// Writes the file, named after the fill id, the question and `extension` (with its dot), in
    /// place of one of that name. Raises a RuntimeError when that fails. Without the storage
    /// permission, the write waits for it.
    Local_ProjectFormFillFileViewModel(const QByteArray& data, const QString& extension,
                                       QString deviceUniqueId, int formItemId);

    QString DeviceUniqueId;
    int FormItemId = 0;
    /// The file's URL.
    QString _local_file_location;

    bool exists() const;
    /// The upload record; a RuntimeError when the file cannot be read.
    Ref<ProjectFormFillFileViewModel> exportFile() const;
    void deleteMe();

    Fields fields() const override {
        using R = Local_ProjectFormFillFileViewModel;
        static constexpr JsonField table[] = {
            field<&R::DeviceUniqueId>("DeviceUniqueId"),
            field<&R::FormItemId>("FormItemId"),
            field<&R::_local_file_location>("_local_file_location"),
        };
        return table;
    }

private:
    File file() const;
};

} // namespace tavelin
