#include "widgets/picker/FileNameSearch.h"

#include "content/shaping/UnicodeStatic.h"

#include <QFileInfo>

namespace tavelin {

namespace {

File withoutLinks(const File& file) {
    const QString path = QFileInfo(file.path()).canonicalFilePath();
    return path.isEmpty() ? file : File(path);
}

/// An editor unifies kaf, yeh and the digits in what is typed, so names must be read the same way.
QString asTyped(const QString& text) {
    return UnicodeStatic::KaafYe(UnicodeStatic::numberCorrection(text));
}

} // namespace

FileNameSearch::FileNameSearch(const File& folder, const QString& text)
    : text_(asTyped(text)), start_(withoutLinks(folder)), waiting_{folder} {}

void FileNameSearch::step() {
    const File entry = std::move(waiting_.back());
    waiting_.pop_back();
    if (!entry.isDirectory()) {
        if (asTyped(entry.name()).contains(text_))
            found_.push_back(entry);
        return;
    }
    const File folder = withoutLinks(entry);
    if (entered_.contains(folder.path()) || folder.contains(start_))
        return;
    entered_.insert(folder.path());
    const std::vector<File> listing = entry.getDirectoryListing();
    waiting_.insert(waiting_.end(), listing.rbegin(), listing.rend());
}

} // namespace tavelin
