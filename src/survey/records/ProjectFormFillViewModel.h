#pragma once

#include "foundation/json/Record.h"
#include "runtime/core/Numbers.h"

namespace tavelin {

/// The header of a filled form.
struct ProjectFormFillViewModel final : Record {
    /// The values of `ProjectFormFillStatusType`. A form that is being filled counts as left.
    static constexpr int completed = 1;
    static constexpr int left = 2;

    QString TodoName = QStringLiteral("");
    bool GPSRequired = false;
    int Id = 0;
    int TodoId = 0;
    /// The fill id, made on the device. The server names the forms that it accepts by it.
    QString DeviceUniqueId;
    QString Firstname;
    QString Lastname;
    std::optional<Date> DateOfBirthDateTime;
    QString Address;
    int GenderTypeCode = 0;
    std::optional<Date> DeviceStartDateTime;
    std::optional<Date> DeviceEndDateTime;
    double GPSLatitudeStart = NaN;
    double GPSLongitudeStart = NaN;
    double GPSLatitudeEnd = NaN;
    double GPSLongitudeEnd = NaN;
    int DeviceFileCount = 0;
    int SamplingTableX = 0;
    int SamplingTableY = 0;
    int ProjectFormFillStatusType = 0;

    Fields fields() const override {
        using R = ProjectFormFillViewModel;
        static constexpr JsonField table[] = {
            field<&R::TodoName>("TodoName"),
            field<&R::GPSRequired>("GPSRequired"),
            field<&R::Id>("Id"),
            field<&R::TodoId>("TodoId"),
            field<&R::DeviceUniqueId>("DeviceUniqueId"),
            field<&R::Firstname>("Firstname"),
            field<&R::Lastname>("Lastname"),
            field<&R::DateOfBirthDateTime>("DateOfBirthDateTime"),
            field<&R::Address>("Address"),
            field<&R::GenderTypeCode>("GenderTypeCode"),
            field<&R::DeviceStartDateTime>("DeviceStartDateTime"),
            field<&R::DeviceEndDateTime>("DeviceEndDateTime"),
            field<&R::GPSLatitudeStart>("GPSLatitudeStart"),
            field<&R::GPSLongitudeStart>("GPSLongitudeStart"),
            field<&R::GPSLatitudeEnd>("GPSLatitudeEnd"),
            field<&R::GPSLongitudeEnd>("GPSLongitudeEnd"),
            field<&R::DeviceFileCount>("DeviceFileCount"),
            field<&R::SamplingTableX>("SamplingTableX"),
            field<&R::SamplingTableY>("SamplingTableY"),
            field<&R::ProjectFormFillStatusType>("ProjectFormFillStatusType"),
        };
        return table;
    }
};

} // namespace tavelin
