/*
 * Makes the text, fields and buttons of a PopMenuContenDisplay from a PopMenuContent, and turns
 * taps on them into PopMenuEvents. Layout runs downwards by hand-over: placeText returns the y
 * below the text, and placeFields and placeButtons take such a y and return the next one, so each
 * needs the result of the step above it. What addField and addButton make is kept in elements_,
 * the fields also in fields_, from which buttonTapped later reads the form's values.
 */
#include "content/shaping/UnicodeStatic.h"
#include "foundation/display/Obj.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "widgets/fields/PopField.h"
#include "widgets/fields/PopFieldBoolean.h"
#include "widgets/fields/PopFieldDate.h"
#include "widgets/fields/PopFieldTime.h"
#include "widgets/popup/ButtonRows.h"
#include "widgets/popup/PopMenuContenDisplay.h"
#include "widgets/popup/PopMenuEvent.h"

namespace tavelin {

namespace {

template <class T>
Ref<T> likeSample(const Class* sampleClass) {
    return sampleClass ? sampleClass->create<T>() : make<T>();
}

// The options type of each field must declare these three members in this order, as designated
// initialisers require.
template <class Options>
Options optionsFor(FieldLook look) {
    return {.isArabic = look.isArabic,
            .languageFrame = look.frameForDirection,
            .color = look.fieldColorFrame};
}

// Serves the four kinds that share PopField; RadioButton and PHONE differ by one flag each, and
// addField gives CLICK its behaviour.
void setUpTextField(PopField& field, const PopMenuFields::Entry& entry) {
    const AddFieldOptions& options = entry.options;
    field.setUp(entry.tagName, entry.fieldDefault,
                {.KeyBordType = options.keyBoardType,
                 .isPass = options.isPass,
                 .editable = options.Editable,
                 .isAraic = options.look.isArabic,
                 .numLines = options.numLine,
                 .color = options.look.fieldColorFrame,
                 .frame = options.look.frameForDirection,
                 .maxChar = options.maxChar,
                 .otherOptions = entry.popFieldOptions,
                 .activateRadioSwitcher = entry.popFieldType == PopMenuFieldTypes::RadioButton,
                 .multiLineTag = options.MultiLineTag,
                 .justify = options.Align});
    field.phoneControl = entry.popFieldType == PopMenuFieldTypes::PHONE;
}

} // namespace

double PopMenuContenDisplay::placeText(const PopMenuContent& content) {
    if (content.justify)
        UnicodeStatic::htmlText(*mainText_, content.mainTXT, {.useCash = false, .autoSize = true});
    else
        UnicodeStatic::fastUnicodeOnLines(*mainText_, content.mainTXT, true);
    if (!content.displayObject)
        mainText_->setHeight(std::max(mainText_->height(), leastTextHeight_));
    // Empty text takes no room, whatever height it was given above: with y 30 and a height of 50,
    // the next element starts at 30 instead of 80.
    return content.mainTXT.isEmpty() ? mainText_->y() : mainText_->boundsInParent().bottom();
}

double PopMenuContenDisplay::placeFields(const PopMenuFields& form, double top, bool striped) {
    for (const PopMenuFields::Entry& entry : form.entries) {
        const Ref<PopFieldInterface> field = addField(entry);
        field->setPosition({0, top});
        // With a field 40 high and a ylist of 10 the room is 50, so a field at 100 puts the next
        // one at 150; the return value adds one more ylist after the last field.
        const double room = field->height() + settings().ylist;
        // The size is read before this field is added, so from an empty fields_ the first, third
        // and fifth fields get a stripe, which also covers the gap below them.
        if (striped && fields_.size() % 2 == 0) {
            graphics().fillRect({-authoredSize_.width() / 2, top, authoredSize_.width(), room},
                                rgb(0xFFFFFF, 0.5));
        }
        fields_.push_back(field);
        elements_.push_back(field);
        top += room;
    }
    return fields_.empty() ? top : top + settings().ylist;
}

// An unknown kind throws before a child is made for it, but the fields placed earlier are already
// on display.
Ref<PopFieldInterface> PopMenuContenDisplay::addField(const PopMenuFields::Entry& entry) {
    // A null label would leave a field inert.
    const QString label = entry.tagName.isNull() ? QLatin1String("") : entry.tagName;
    const FieldLook look = entry.options.look;
    switch (entry.popFieldType) {
    case PopMenuFieldTypes::DATE:
        return addChild(make<PopFieldDate>(label, entry.fieldDefaultDate,
                                           optionsFor<PopFieldDateOptions>(look)));
    case PopMenuFieldTypes::TIME:
        return addChild(make<PopFieldTime>(label, entry.fieldDefaultDate,
                                           optionsFor<PopFieldTimeOptions>(look)));
    case PopMenuFieldTypes::BOOLEAN:
        return addChild(make<PopFieldBoolean>(label, entry.booleanValue,
                                              optionsFor<PopFieldBooleanOptions>(look)));
    case PopMenuFieldTypes::STRING:
    case PopMenuFieldTypes::CLICK:
    case PopMenuFieldTypes::PHONE:
    case PopMenuFieldTypes::RadioButton: break;
    default: throw TextMessage("This is undefined type of PopMenuField");
    }

    Ref<PopField> field = addChild(likeSample<PopField>(fieldClass_));
    setUpTextField(*field, entry);
    if (entry.popFieldType == PopMenuFieldTypes::CLICK) {
        field->setButtonMode(true);
        field->setMouseChildren(false);
        field->addEventListener(MouseEvent::CLICK, this, [this, tapped = field.get()] {
            // The title serves as the id too, and the map holds this field's value alone, where a
            // button's event carries the whole form.
            const QString title = tapped->title();
            dispatchEvent(PopMenuEvent(PopMenuEvent::FIELD_SELECTED, title,
                                       QVariantMap{{title, tapped->data()}}, title, Bubbles::Yes));
        });
    }
    return field;
}

void PopMenuContenDisplay::update(const PopMenuFields& content) {
    for (const PopMenuFields::Entry& entry : content.entries) {
        // The kind of the field that shows decides which default is read, whatever the entry's
        // popFieldType says; an entry whose label finds no field is passed over.
        const Ref<PopFieldInterface> field = fieldTitled(entry.tagName);
        if (field.as<PopFieldDate>())
            field->update(PopFieldInterface::valueOf(entry.fieldDefaultDate));
        else if (field.as<PopFieldBoolean>())
            field->update(entry.booleanValue);
        else if (field)
            field->update(entry.fieldDefault);
    }
}

double PopMenuContenDisplay::placeButtons(const PopMenuContent& content, double top) {
    constexpr double bottomMargin = 20;
    ButtonRows rows(authoredSize_.width(), top, settings().ylist);
    // Positions count the spacers too: in {"Yes", "", "No"} the text "No" gets the id 2.
    for (std::size_t i = 0; i < content.buttonList.size(); ++i) {
        const PopButtonEntry& entry = content.buttonList[i];
        const auto* data = std::get_if<PopButtonData>(&entry);
        if (!data && std::get<QString>(entry).isEmpty())
            rows.skip(settings().contolBtnY);
        else if (data && data->buttonFrame == 0)
            rows.skip(0);
        else
            rows.add(addButton(content, i, rows.bottom()), data);
    }
    return content.buttonList.empty() ? top : rows.bottom() + bottomMargin;
}

Ref<PopButton> PopMenuContenDisplay::addButton(const PopMenuContent& content, std::size_t position,
                                               double top) {
    Ref<PopButton> button = likeSample<PopButton>(buttonClass_);
    // Where it stands decides whether it draws its title now.
    button->setY(top + button->height() / 2);
    elements_.push_back(addChild(button));

    const PopButtonEntry& entry = content.buttonList[position];
    // A data entry brings its own id and look; a text takes its look from frameAt, so the looks
    // {2, 5} give four texts the frames 2, 5, 5, 5.
    if (const auto* data = std::get_if<PopButtonData>(&entry))
        button->setUp(*data);
    else
        button->setUp(std::get<QString>(entry), int(position), content.frameAt(position));
    Obj::setButton(button, {this, [this, tapped = button.get()] { buttonTapped(*tapped); }});
    return button;
}

void PopMenuContenDisplay::buttonTapped(const PopButton& button) {
    // An open editor commits, together with what its keyboard is still composing.
    if (const Ref<Stage> onStage = stage())
        onStage->dropFocus();
    // Read after the focus is dropped, so that text just committed is included; of two fields with
    // one title, the later one's value stays.
    QVariantMap values;
    for (const Ref<PopFieldInterface>& field : fields_)
        values.insert(field->title(), field->data());
    dispatchEvent(PopMenuEvent(PopMenuEvent::POP_BUTTON_SELECTED, button.ID, values, button.title,
                               Bubbles::No, button.buttonData));
}

} // namespace tavelin
