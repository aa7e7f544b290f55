#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tavelin {

struct ContentValue {
    quint32 vid = 0;
    quint32 hid = 0;
    QString title;
    quint32 color = 0;
};

/// The cells of a table, at most one entry for each row and column.
class TableContent {
public:
    /// Takes the place of the cell's earlier entry. Without a colour, the cell gets the one that is
    /// the default now.
    void addData(quint32 Vid, quint32 Hid, const QString& Title, std::optional<quint32> Color = {});

    const std::vector<ContentValue>& contentList() const { return contentList_; }
    /// Null when the cell has no entry.
    const ContentValue* find(quint32 Vid, quint32 Hid) const;

private:
    std::vector<ContentValue> contentList_;
};

} // namespace tavelin
