#pragma once

#include "runtime/display/Sprite.h"

namespace tavelin {

class Table;
class TableContent;
class TableEvent;
class TodoFormViewModel;

struct FeedBackTableOptions {
    /// These two are kept, but nothing shows them.
    QString selectLableName;
    quint32 selectionColor = 0xDDDDDD;
    bool rightToLeft = true;
};

/// A todo's sampling table, centred on its origin and hanging from it. While something listens on
/// it for TABLE_SELECTED, a tapped cell sends that, or TABLE_CANNOT_BE_SELECT when it has no forms
/// left. A cell whose value is no number has none left.
class FeedBackTable final : public Sprite {
public:
    explicit FeedBackTable(double W = 0, double H = 0) : size_(W, H) {}

    void setUp(const Ref<TodoFormViewModel>& todoModel, const FeedBackTableOptions& options = {});

    double width() const override { return size_.width() != 0 ? size_.width() : Sprite::width(); }
    double height() const override {
        return size_.height() != 0 ? size_.height() : Sprite::height();
    }

    quint32 tableContentsCount() const { return tableContentsCount_; }
    /// Of the cells that have forms left.
    quint32 tableContentsLeft() const { return tableContentsLeft_; }

    /// The column and the row that were taken last.
    QPoint selectedTableValue;

private:
    TableContent readCells();
    void markFullCells();
    void cellTapped(TableEvent& event);

    QSizeF size_;
    FeedBackTableOptions options_;
    Ref<TodoFormViewModel> todo_;
    Ref<Table> table_;
    quint32 tableContentsCount_ = 0;
    quint32 tableContentsLeft_ = 0;
};

} // namespace tavelin
