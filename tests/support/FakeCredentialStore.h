#pragma once

#include "runtime/io/CredentialStore.h"

namespace tavelin {

/// Keeps credentials in the caller's map. RuntimeTest provides one for every run, so that no test
/// reaches the developer's keychain.
class FakeCredentialStore final : public CredentialStore {
public:
    explicit FakeCredentialStore(Entries& entries) : entries_(entries) {}

    Entries read() override { return entries_; }
    void write(const Entries& entries) override { entries_ = entries; }

private:
    Entries& entries_;
};

} // namespace tavelin
