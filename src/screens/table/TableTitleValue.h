#pragma once

#include <QString>

#include <vector>

namespace tavelin {

struct TitleVal {
    QString Title;
    quint32 ID = 0;
};

/// The titles of a table. An id that its list already holds raises a TextMessage.
class TableTitleValue {
public:
    /// A row.
    void addVerticalTitle(const QString& title, quint32 id) { add(VTitles_, {title, id}); }
    /// A column.
    void addHorizontalTitle(const QString& title, quint32 id) { add(HTitles_, {title, id}); }

    const std::vector<TitleVal>& VTitles() const { return VTitles_; }
    const std::vector<TitleVal>& HTitles() const { return HTitles_; }

private:
    static void add(std::vector<TitleVal>& titles, const TitleVal& title);

    std::vector<TitleVal> VTitles_;
    std::vector<TitleVal> HTitles_;
};

} // namespace tavelin
