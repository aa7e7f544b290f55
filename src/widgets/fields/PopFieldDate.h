#pragma once

#include "content/input/FarsiInputCorrection.h"
#include "runtime/core/Date.h"
#include "widgets/fields/PopFieldInterface.h"
#include "widgets/fields/TypedSince.h"

#include <array>

namespace tavelin {

struct PopFieldDateOptions {
    /// Dates are shown and stepped in the solar Hijri calendar.
    bool isArabic = false;
    int languageFrame = 1;
    int color = 1;
    /// Of the day part.
    ReturnKeyLabel returnKey = ReturnKeyLabel::Default;
    /// Runs once when the day is complete or closed by its return key.
    Callback<> onTypedFunction;
};

/// A date in three parts. A tap into a part leaves the caret at its end, and a part that is full of
/// digits typed since its editor opened hands the editor on to the next. Its art holds `back_mc`,
/// `tag_txt`, `year_txt`, `month_txt` and `day_txt`, and may hold steppers and hints
/// (`year_hint_mc`, `month_hint_mc`, `day_hint_mc`). Sends Event::CHANGE
/// after every change of a part and every step.
class PopFieldDate : public PopFieldInterface {
public:
    /// Inert until `setUp` when the label is null.
    explicit PopFieldDate(const QString& tagName = {}, std::optional<Date> defaultDate = {},
                          PopFieldDateOptions options = {});

    void setUp(const QString& tagName, std::optional<Date> defaultDate = {},
               PopFieldDateOptions options = {});

    /// Local midnight of the typed date; none while it is incomplete, out of range or no day of
    /// its calendar (a 31st of Mehr, a 30th of Esfand in a common year). The year alone tells the
    /// calendar, and one below 100 is a solar year of the 1300s.
    std::optional<Date> date() const;
    void activateKeyBoard() { yearEditor_->focuseOnStageText(); }

    QString title() const override { return myTitle; }
    void update(const QVariant& data) override;
    QVariant data() const override;

    QString myTitle;
    Ref<TextField> tagTF;
    Ref<TextField> yearTF;
    Ref<TextField> monthTF;
    Ref<TextField> dayTF;

private:
    struct Step {
        int years = 0;
        int months = 0;
        int days = 0;
    };

    void showDate(std::optional<Date> date);
    /// A part's hint, when its art has one, shows while the part is empty.
    void showHints();
    void partChanged();
    void partOpened(int part);
    void step(Step by);

    PopFieldDateOptions options_;
    Ref<FarsiInputCorrection> yearEditor_;
    Ref<FarsiInputCorrection> monthEditor_;
    Ref<FarsiInputCorrection> dayEditor_;
    /// Of the year, month and day.
    std::array<TypedSince, 3> typed_;
};

} // namespace tavelin
