#pragma once

#include "runtime/io/File.h"

#include <QSet>

namespace tavelin {

/// Walks a folder depth first, a step at a time, for the files whose name contains a text. Links
/// are followed, but no folder is entered twice and none that lies above the start.
class FileNameSearch {
public:
    /// Each file found becomes a button, and a single letter can match most of a disk.
    static constexpr std::size_t mostFound = 2000;

    FileNameSearch(const File& folder, const QString& text);

    bool isOver() const { return waiting_.empty() || isCutShort(); }
    /// It has found `mostFound` files and left the rest unseen.
    bool isCutShort() const { return found_.size() >= mostFound && !waiting_.empty(); }
    /// Looks at one more entry; the search must not be over.
    void step();
    /// In the order of the walk.
    const std::vector<File>& found() const { return found_; }

private:
    QString text_;
    File start_;
    /// What is left of each folder on the way down; the next entry is the last.
    std::vector<File> waiting_;
    QSet<QString> entered_;
    std::vector<File> found_;
};

} // namespace tavelin
