#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// An interviewer.
struct MemberViewModel final : Record {
    int Id = 0;
    /// The first sign-in id. Both ids are secrets: they go to no log and no plain file.
    QString UId;
    /// The second sign-in id, and the member's unique id on the device.
    QString UIdAuth;
    QString Username;
    QString Firstname;
    QString Lastname;
    int GenderTypeCode = 0;
    bool IsEnabled = false;
    std::optional<Date> RegistrationDateTime;
    std::optional<Date> LastSignInDateTime;
    QString Email;
    QString Mobile;
    QString RegistrationShamsiDateTime;
    QString LastSignInShamsiDateTime;
    QString Address;
    int GenderType = 0;

    Fields fields() const override {
        using R = MemberViewModel;
        static constexpr JsonField table[] = {
            field<&R::Id>("Id"),
            field<&R::UId>("UId"),
            field<&R::UIdAuth>("UIdAuth"),
            field<&R::Username>("Username"),
            field<&R::Firstname>("Firstname"),
            field<&R::Lastname>("Lastname"),
            field<&R::GenderTypeCode>("GenderTypeCode"),
            field<&R::IsEnabled>("IsEnabled"),
            field<&R::RegistrationDateTime>("RegistrationDateTime"),
            field<&R::LastSignInDateTime>("LastSignInDateTime"),
            field<&R::Email>("Email"),
            field<&R::Mobile>("Mobile"),
            field<&R::RegistrationShamsiDateTime>("RegistrationShamsiDateTime"),
            field<&R::LastSignInShamsiDateTime>("LastSignInShamsiDateTime"),
            field<&R::Address>("Address"),
            field<&R::GenderType>("GenderType"),
        };
        return table;
    }
};

} // namespace tavelin
