#pragma once

#include "content/pages/LinkData.h"
#include "foundation/json/Record.h"

namespace tavelin {

/// A message to the member.
struct MemberMessageViewModel final : Record {
    quint32 Id = 0;
    quint32 MemberId = 0;
    QVariant MemberMessageTypeCode;
    QString Subject;
    QString Body;
    quint32 BinaryDataId = 0;
    std::optional<Date> SubmissionDateTime;
    std::optional<Date> SendDateTime;
    /// Absent while it is unread.
    std::optional<Date> ReadDateTime;

    /// A link that carries only this record.
    LinkData linkData() { return LinkData().createLinkFor(QStringLiteral(""), this); }

    Fields fields() const override {
        using R = MemberMessageViewModel;
        static constexpr JsonField table[] = {
            field<&R::Id>("Id"),
            field<&R::MemberId>("MemberId"),
            field<&R::MemberMessageTypeCode>("MemberMessageTypeCode"),
            field<&R::Subject>("Subject"),
            field<&R::Body>("Body"),
            field<&R::BinaryDataId>("BinaryDataId"),
            field<&R::SubmissionDateTime>("SubmissionDateTime"),
            field<&R::SendDateTime>("SendDateTime"),
            field<&R::ReadDateTime>("ReadDateTime"),
        };
        return table;
    }
};

} // namespace tavelin
