#pragma once

#include "runtime/io/FileWrites.h"

#include <mutex>

namespace tavelin {

/// Writes real files until it is told to fail.
class FaultyFileWrites final : public FileWrites {
public:
    enum class Fault {
        /// Nothing is written.
        Refused,
        /// Half of the content is written.
        CutOff,
        /// All is written, but the file does not get its name.
        NotRenamed,
    };

    static FaultyFileWrites& install();
    ~FaultyFileWrites() override { finishBackgroundWrites(); }

    /// `nth` counts the file writes from now on; 1 is the next.
    void failOnce(int nth = 1, Fault fault = Fault::Refused);
    void failFrom(int nth = 1, Fault fault = Fault::Refused);
    /// From now on until `heal`, every file whose name begins so keeps its old content, as on a
    /// disk that has room for the others; the draft is written, but does not get the name.
    void failFilesNamed(const QString& prefix);
    void heal();
    /// Writes so far, failed ones included.
    int writeCount() const;

    void write(const File& file, const Content& content) override;
    void rename(const File& from, const File& to) override;

private:
    void plan(int first, int last, Fault fault);

    std::unique_ptr<FileWrites> disk_ = createDefault();
    mutable std::mutex mutex_;
    int count_ = 0;
    int firstFailing_ = 0;
    int lastFailing_ = 0;
    Fault fault_ = Fault::Refused;
    std::optional<File> notToRename_;
    QString failingPrefix_;
};

} // namespace tavelin
