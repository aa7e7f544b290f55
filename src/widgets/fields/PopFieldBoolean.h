#pragma once

#include "widgets/fields/PopFieldInterface.h"

namespace tavelin {

struct PopFieldBooleanOptions {
    bool isArabic = true;
    int languageFrame = 1;
    int color = 1;
};

/// A check box. Its art holds `back_mc`, `tag_txt` and `check_mc`. A tap anywhere on it toggles the
/// tick and sends Event::CHANGE.
class PopFieldBoolean : public PopFieldInterface {
public:
    /// Waits for `setUp` when the label is null.
    explicit PopFieldBoolean(const QString& tagName = {}, bool defaultState = false,
                             PopFieldBooleanOptions options = {});

    void setUp(const QString& tagName, bool defaultState = false,
               PopFieldBooleanOptions options = {});

    QString title() const override { return title_; }
    void update(const QVariant& data) override { setData(data.toBool()); }
    QVariant data() const override { return part("check_mc")->visible(); }
    void setData(bool ticked) { part("check_mc")->setVisible(ticked); }

    Ref<TextField> tagTF;

private:
    void toggle();

    QString title_;
};

} // namespace tavelin
