/*
 * Moves whole files between disk and UTF-8 text. A data file is resolved against the application
 * folder, read by the same loader and then parsed as XML, with absence turned from an empty result
 * into an exception.
 */
#include "content/pages/TextFile.h"

#include "foundation/files/FileManager.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/io/Xml.h"

namespace tavelin {

std::optional<QString> TextFile::load(const File& fileTarget, quint32 skipChar) {
    if (!fileTarget.exists()) {
        Log::debug(fileTarget.name() + " file is not exists");
        return std::nullopt;
    }
    // The cut falls on the bytes before decoding, so a count that ends inside a multi-byte
    // character garbles the first one.
    return QString::fromUtf8(fileTarget.read().mid(skipChar));
}

QString TextFile::save(const File& fileTarget, const QString& text) {
    QString status = FileManager::seveFile(fileTarget, text.toUtf8());
    Log::debug("File save status : " + status);
    return status;
}

QDomDocument TextFile::loadDataFile(const QString& path) {
    const File file = File::applicationDirectory().resolvePath(path);
    const std::optional<QString> text = load(file);
    if (!text)
        throw RuntimeError(file.nativePath() + ": The file is missing.");
    return Xml::parse(*text, file.nativePath());
}

} // namespace tavelin
