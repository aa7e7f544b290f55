#pragma once

#include "foundation/dates/ServerDate.h"
#include "foundation/json/Record.h"

namespace tavelin {

/// One tracked position.
struct MemberSaveLocationModel final : Record {
    /// With a null `memberId` every field keeps its initial value.
    explicit MemberSaveLocationModel(const QString& memberId = {},
                                     std::optional<Date> logDateTime = {}, double longitude = 0,
                                     double latitude = 0);

    QString MemberUIdAuth = QStringLiteral("");
    QString Longitude = QStringLiteral("");
    QString Latitude = QStringLiteral("");
    std::optional<Date> _logDateTimeLocal;

    QString LogDateTime() const { return ServerDate::dateToServerDate2(_logDateTimeLocal); }

    Fields fields() const override {
        using R = MemberSaveLocationModel;
        static constexpr JsonField table[] = {
            field<&R::MemberUIdAuth>("MemberUIdAuth"),
            field<&R::Longitude>("Longitude"),
            field<&R::Latitude>("Latitude"),
            field<&R::_logDateTimeLocal>("_logDateTimeLocal"),
            readOnly<&R::LogDateTime>("LogDateTime"),
        };
        return table;
    }
};

} // namespace tavelin
