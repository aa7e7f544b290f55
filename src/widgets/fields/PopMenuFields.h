#pragma once

#include "runtime/core/Date.h"
#include "runtime/text/EditorSettings.h"
#include "widgets/fields/PopMenuFieldTypes.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tavelin {

/// How a field of any kind looks.
struct FieldLook {
    /// Texts are shaped, and dates solar.
    bool isArabic = true;
    /// 1 lays the field out from right to left, 2 from left to right.
    int frameForDirection = 1;
    /// The frame of the background: 1 as a rule, 2 for a field that is wrong.
    int fieldColorFrame = 1;
};

struct AddFieldOptions {
    KeyboardKind keyBoardType = KeyboardKind::Default;
    bool isPass = false;
    bool Editable = true;
    int numLine = 1;
    /// 0 for no limit.
    int maxChar = 0;
    bool MultiLineTag = false;
    /// Justifies a read-only text of several lines.
    bool Align = true;
    FieldLook look;
};

/// Describes the form of a dialog. A label is also the key under which the dialog reports the
/// field's value, so each field needs a label of its own.
class PopMenuFields {
public:
    struct Entry {
        quint32 popFieldType = PopMenuFieldTypes::STRING;
        QString tagName;
        QString fieldDefault;
        std::optional<Date> fieldDefaultDate;
        bool booleanValue = false;
        /// What a RadioButton field steps through.
        QStringList popFieldOptions;
        /// Beyond the look, only the text kinds go by these.
        AddFieldOptions options;
    };

    void addField(const QString& tagName, const QString& fieldDefault = {},
                  AddFieldOptions options = {});
    void addRadioListField(const QString& tagName, const QStringList& popFieldOptions,
                           const QString& fieldDefault = {}, FieldLook look = {},
                           bool Align = true);
    void addPhoneField(const QString& tagName, const QString& fieldDefault = {},
                       FieldLook look = {}, bool isEditable = true);
    void addClickField(const QString& tagName, const QString& fieldDefault = {}, int numLine = 1,
                       FieldLook look = {});
    /// A date or time field can be edited whatever `Editable` says.
    void addDateField(const QString& tagName, std::optional<Date> fieldDefaultDates = {},
                      bool Editable = true, FieldLook look = {});
    void addTimeField(const QString& tagName, std::optional<Date> fieldDefaultDates = {},
                      bool Editable = true, FieldLook look = {});
    void addBooleanField(const QString& tagName, bool booleanValue, FieldLook look = {});

    int length() const { return int(entries.size()); }

    /// In the order in which they show.
    std::vector<Entry> entries;
};

} // namespace tavelin
