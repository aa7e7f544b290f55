#include "foundation/files/FileManager.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

#include <zip.h>

namespace tavelin {

namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// An entry is unpacked in memory, and a small archive can claim any size: a few MB can unpack to
// gigabytes, as many entries that each pack well.
constexpr auto largestUnpacked = zip_uint64_t(FileManager::largestUnzipped);

RuntimeError zipFailure(const char* reason) {
    return RuntimeError("ZIP archive: " + QString::fromUtf8(reason));
}

Archive openArchive(const File& file, int flags) {
    int code = 0;
    Archive archive(zip_open(file.nativePath().toUtf8(), flags, &code), &zip_discard);
    if (archive)
        return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QByteArray reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw zipFailure(reason);
}

void addFile(zip_t* archive, const File& file, const QString& name) {
    constexpr zip_uint32_t regularFileMode = 0100644;
    zip_source_t* source = zip_source_file(archive, file.nativePath().toUtf8(), 0, 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        throw zipFailure(zip_strerror(archive));
    }
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, regularFileMode << 16);
}

void addFolder(zip_t* archive, const File& folder, const QString& prefix, const File& zipTarget) {
    for (const File& entry : folder.getDirectoryListing()) {
        if (!entry.isDirectory() && entry != zipTarget)
            addFile(archive, entry, prefix + entry.name());
        else if (entry.isDirectory() && !entry.isSymbolicLink())
            addFolder(archive, entry, prefix + entry.name() + u'/', zipTarget);
    }
}

// What the entries claim, which reading them holds them to.
std::vector<zip_stat_t> entriesOf(zip_t* archive) {
    std::vector<zip_stat_t> entries;
    zip_uint64_t total = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t& entry = entries.emplace_back();
        if (zip_stat_index(archive, index, 0, &entry) != 0)
            throw zipFailure(zip_strerror(archive));
        total += std::min(entry.size, largestUnpacked + 1);
        if (total > largestUnpacked)
            throw zipFailure("it unpacks to more than this device takes");
    }
    return entries;
}

QByteArray readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(archive, entry.index, 0), &zip_fclose);
    if (!file)
        throw zipFailure(zip_strerror(archive));
    // One byte more than announced, so that the read reaches the end, where the CRC is checked.
    QByteArray bytes(qsizetype(entry.size) + 1, Qt::Uninitialized);
    char beyond = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(entry.size) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw zipFailure("an entry is damaged");
    bytes.chop(1);
    return bytes;
}

} // namespace

void FileManager::Zip(const File& folder, const File& zipTarget) {
    zipTarget.resolvePath("..").createDirectory();
    Archive archive = openArchive(zipTarget, ZIP_CREATE | ZIP_TRUNCATE);
    addFolder(archive.get(), folder, {}, zipTarget);
    // libzip writes no file for an archive without entries, which is just this closing record.
    if (zip_get_num_entries(archive.get(), 0) == 0)
        return zipTarget.write(QByteArray("PK\5\6").leftJustified(22, '\0'));
    if (zip_close(archive.get()) != 0)
        throw zipFailure(zip_strerror(archive.get()));
    std::ignore = archive.release(); // Closing has freed it.
}

void FileManager::unZip(const File& zipFile, const File& target) {
    const Archive archive = openArchive(zipFile, ZIP_RDONLY);
    // Before the target goes: an archive that cannot be unpacked leaves it as it was.
    const std::vector<zip_stat_t> entries = entriesOf(archive.get());
    target.deleteDirectory();
    target.createDirectory();
    for (const zip_stat_t& entry : entries) {
        const QString name = QString::fromUtf8(entry.name).replace(u'\\', u'/');
        const File file = target.resolvePath(name);
        if (!target.contains(file))
            Log::debug("This entry leads out of the folder and is skipped : " + name);
        else if (name.endsWith(u'/'))
            file.createDirectory();
        else if (const QString status = saveFile(file, readEntry(archive.get(), entry));
                 !status.isEmpty())
            throw RuntimeError(status);
    }
}

} // namespace tavelin
