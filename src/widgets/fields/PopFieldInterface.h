#pragma once

#include "runtime/core/Date.h"
#include "runtime/core/Errors.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <QVariant>

namespace tavelin {

/// Base of the field widgets. The clip's frame is the direction of its layout (1 from right to
/// left), and the frame of its `back_mc` the colour state. A value is a QString, a bool or a
/// QDateTime; the invalid variant stands for none.
class PopFieldInterface : public MovieClip {
public:
    /// Shows the value.
    virtual void update(const QVariant&) {}
    /// The label.
    virtual QString title() const { return QLatin1String(""); }
    virtual QVariant data() const { return {}; }

    /// The room that the field needs below its origin.
    double height() const override;
    void changeColor(int colorFrame);

    /// To and from a field's value; anything but a date counts as none.
    static QVariant valueOf(std::optional<Date> date);
    static std::optional<Date> dateIn(const QVariant& value);

protected:
    /// The first descendant of that name and class; empty when there is none.
    template <class T = DisplayObject>
    Ref<T> optionalPart(QAnyStringView name) const {
        return findPart(*this, name,
                        [](const Ref<DisplayObject>& part) { return bool(part.as<T>()); })
            .template as<T>();
    }
    /// The same, with a RuntimeError when there is none.
    template <class T = DisplayObject>
    Ref<T> part(const char* name) const {
        const Ref<T> found = optionalPart<T>(QLatin1String(name));
        return &required(found, name);
    }

    Ref<TextField> labelField() const;
    /// Shows both frames, and `tagName` as one line on the label's field, which it answers.
    Ref<TextField> dress(const QString& tagName, bool isArabic, int languageFrame, int color);
    /// What is typed in a part of a date or time; NaN when that is nothing, or no number.
    static double numberIn(const TextField& part);

private:
    static Ref<DisplayObject> findPart(const DisplayObject& within, QAnyStringView name,
                                       bool (*fits)(const Ref<DisplayObject>&));
};

} // namespace tavelin
