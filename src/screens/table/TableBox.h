#pragma once

#include "runtime/display/Sprite.h"

#include <optional>

namespace tavelin {

class TableTextField;

struct TableBoxOptions {
    /// The row's and the column's id; 0 for a title.
    quint32 Vid = 0;
    quint32 Hid = 0;
    QString Text = "";
    /// By default that of TableConstants.
    std::optional<double> margin;
    bool isTitle = false;
};

/// One box of a table. Unless it is a title, a tap on it or on its margin sends TABLE_SELECTED.
class TableBox final : public Sprite {
public:
    /// What a text that fits leaves free, at both sides together.
    static constexpr double textPadding = 12;

    TableBox(double W, double H, quint32 Color, const TableBoxOptions& options = {});

    quint32 vId() const { return vid_; }
    quint32 hId() const { return hid_; }
    const QString& text() const { return text_; }

    void setColor(quint32 color);
    void setTextColor(quint32 color);
    /// A text that the box cannot hold is set smaller; what still does not fit is cut between
    /// lines.
    void setText(const QString& text);
    /// The size that the text was given.
    double textSize() const { return textSize_; }
    /// Sets every box's text at the size that the one with the least room needs.
    static void fitTogether(const std::vector<Ref<TableBox>>& boxes);

private:
    bool layOut(double size);
    void joinedStage();
    double textAreaHeight() const { return size_.height() - 2 * margin_; }

    QSizeF size_;
    double margin_;
    quint32 vid_;
    quint32 hid_;
    /// The largest size that the text may take, and that of TableConstants.
    double fontSize_;
    double naturalSize_;
    double textSize_ = 0;
    QString text_;
    Ref<TableTextField> field_;
};

} // namespace tavelin
