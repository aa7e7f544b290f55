#pragma once

#include "runtime/core/Date.h"
#include "widgets/fields/PopFieldInterface.h"

namespace tavelin {

struct PopFieldTimeOptions {
    bool isArabic = false;
    int languageFrame = 1;
    int color = 1;
};

/// A time of day. Its art holds `back_mc`, `tag_txt`, `houre_txt` and `minutes_txt`. It sends no
/// events and ignores `update`.
class PopFieldTime : public PopFieldInterface {
public:
    /// Inert until `setUp` when the label is null.
    explicit PopFieldTime(const QString& tagName = {}, std::optional<Date> defaultTime = {},
                          PopFieldTimeOptions options = {});

    void setUp(const QString& tagName, std::optional<Date> defaultTime = {},
               PopFieldTimeOptions options = {});

    /// Today at the typed time; hour 24 and minute 60 carry. None while it is incomplete or out of
    /// range.
    std::optional<Date> date() const;

    QString title() const override { return myTitle; }
    QVariant data() const override;

    QString myTitle;
    Ref<TextField> tagTF;
    Ref<TextField> houreTF;
    Ref<TextField> minutesTF;
};

} // namespace tavelin
