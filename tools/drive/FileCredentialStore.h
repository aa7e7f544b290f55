#pragma once

#include "runtime/io/CredentialStore.h"
#include "runtime/io/File.h"

namespace tavelin {

/// Stands in for the platform's credential store in scripted runs: a plain JSON object of texts.
/// It protects nothing, which is why the application itself does not link it.
class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(const QString& path) : file_(path) {}

    /// A missing or empty file holds nothing; one that is no JSON object raises a RuntimeError.
    Entries read() override;
    void write(const Entries& entries) override;

private:
    File file_;
};

} // namespace tavelin
