/*
 * Holds one assignment by the ids it refers to, its count and its optional start and end, and maps
 * them to JSON through one static table.
 */
#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// The assignment of a form to a member.
struct TodoViewModel final : Record {
    int Id = 0;
    int ProjectFormId = 0;
    int MembersMemberId = 0;
    QString SamplingTableId;
    int TotalCount = 0;
    // Without a value no date is set; check before use, as dereferencing an empty optional is
    // undefined.
    std::optional<Date> StartDateTime;
    std::optional<Date> EndDateTime;
    int FilesBinaryDataId = 0;

    Fields fields() const override {
        using R = TodoViewModel;
        static constexpr JsonField table[] = {
            idField<&R::Id>("Id"),
            field<&R::ProjectFormId>("ProjectFormId"),
            field<&R::MembersMemberId>("MembersMemberId"),
            field<&R::SamplingTableId>("SamplingTableId"),
            field<&R::TotalCount>("TotalCount"),
            field<&R::StartDateTime>("StartDateTime"),
            field<&R::EndDateTime>("EndDateTime"),
            field<&R::FilesBinaryDataId>("FilesBinaryDataId"),
        };
        return table;
    }
};

} // namespace tavelin
