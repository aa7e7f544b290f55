#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// A file on the server.
struct BinaryDataLiteViewModel final : Record {
    int Id = 0;
    /// What `FilesBinaryData` asks for.
    QString UId;
    QString FileName;
    int Length = 0;
    QString Extension;
    std::optional<Date> SubmissionDateTime;

    Fields fields() const override {
        using R = BinaryDataLiteViewModel;
        static constexpr JsonField table[] = {
            field<&R::Id>("Id"),
            field<&R::UId>("UId"),
            field<&R::FileName>("FileName"),
            field<&R::Length>("Length"),
            field<&R::Extension>("Extension"),
            field<&R::SubmissionDateTime>("SubmissionDateTime"),
        };
        return table;
    }
};

} // namespace tavelin
