/*
 * Builds the description of a form: each call appends one entry, and no widget is made here. The
 * entries keep the order of the calls, and what a method does not set keeps the default of `Entry`
 * or `AddFieldOptions`. Labels are not checked for duplicates.
 */
#include "widgets/fields/PopMenuFields.h"

namespace tavelin {

void PopMenuFields::addField(const QString& tagName, const QString& fieldDefault,
                             AddFieldOptions options) {
    // A direction of 0 stands for the default, right to left. Only this method maps it; the others
    // store the look as it is given.
    if (options.look.frameForDirection == 0)
        options.look.frameForDirection = 1;
    entries.push_back({.tagName = tagName, .fieldDefault = fieldDefault, .options = options});
}

void PopMenuFields::addRadioListField(const QString& tagName, const QStringList& popFieldOptions,
                                      const QString& fieldDefault, FieldLook look, bool Align) {
    // The default is stored without a check that it is among the options. The entry stays
    // `Editable`, with no limit of characters.
    entries.push_back({.popFieldType = PopMenuFieldTypes::RadioButton,
                       .tagName = tagName,
                       .fieldDefault = fieldDefault,
                       .popFieldOptions = popFieldOptions,
                       .options = {.Align = Align, .look = look}});
}

void PopMenuFields::addPhoneField(const QString& tagName, const QString& fieldDefault,
                                  FieldLook look, bool isEditable) {
    // Counted in characters, since it becomes the entry's `maxChar`.
    constexpr int longestNumber = 50;
    entries.push_back({.popFieldType = PopMenuFieldTypes::PHONE,
                       .tagName = tagName,
                       .fieldDefault = fieldDefault,
                       .options = {.keyBoardType = KeyboardKind::Number,
                                   .Editable = isEditable,
                                   .maxChar = longestNumber,
                                   .look = look}});
}

void PopMenuFields::addClickField(const QString& tagName, const QString& fieldDefault, int numLine,
                                  FieldLook look) {
    // The caller sets just the number of lines and the look; the keyboard and the limit keep their
    // defaults.
    entries.push_back({.popFieldType = PopMenuFieldTypes::CLICK,
                       .tagName = tagName,
                       .fieldDefault = fieldDefault,
                       .options = {.numLine = numLine, .look = look}});
}

void PopMenuFields::addDateField(const QString& tagName, std::optional<Date> fieldDefaultDates,
                                 bool Editable, FieldLook look) {
    // An absent date stays an empty optional, so a reader can tell it from a real one.
    entries.push_back({.popFieldType = PopMenuFieldTypes::DATE,
                       .tagName = tagName,
                       .fieldDefaultDate = fieldDefaultDates,
                       .options = {.Editable = Editable, .look = look}});
}

void PopMenuFields::addTimeField(const QString& tagName, std::optional<Date> fieldDefaultDates,
                                 bool Editable, FieldLook look) {
    // Both kinds store the same data, so the entry is made as a date and then given its own kind.
    // This relies on `addDateField` appending exactly one entry, which is then the last.
    addDateField(tagName, fieldDefaultDates, Editable, look);
    entries.back().popFieldType = PopMenuFieldTypes::TIME;
}

void PopMenuFields::addBooleanField(const QString& tagName, bool booleanValue, FieldLook look) {
    entries.push_back({.popFieldType = PopMenuFieldTypes::BOOLEAN,
                       .tagName = tagName,
                       .booleanValue = booleanValue,
                       .options = {.look = look}});
}

} // namespace tavelin
