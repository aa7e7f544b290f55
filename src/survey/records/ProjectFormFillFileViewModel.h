#pragma once

#include "foundation/json/Record.h"
#include "runtime/io/File.h"

namespace tavelin {

/// The upload record of one attachment; never read from JSON.
class ProjectFormFillFileViewModel final : public Record {
public:
    /// Reads the file. One that exists but cannot be read, be it for want of the storage
    /// permission, raises a RuntimeError: it must not go out as an empty file.
    explicit ProjectFormFillFileViewModel(File file, QString deviceUniqueId = {},
                                          int formItemId = 0);

    /// The form's fill id.
    QString DeviceUniqueId;
    /// With its dot.
    QString Extension;
    /// The whole file in Base64; null when it does not exist.
    PlainAscii Data;
    int FormItemId;

    /// Deletes the file, unless it is no longer the one that was read: then it gives false.
    bool deleteMe() const;

    Fields fields() const override {
        using R = ProjectFormFillFileViewModel;
        static constexpr JsonField table[] = {
            field<&R::DeviceUniqueId>("DeviceUniqueId"),
            field<&R::Extension>("Extension"),
            readOnly<&R::Data>("Data"),
            field<&R::FormItemId>("FormItemId"),
        };
        return table;
    }

private:
    File file_;
    std::optional<size_t> contentHash_;
};

} // namespace tavelin
