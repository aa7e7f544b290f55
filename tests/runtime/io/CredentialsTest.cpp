/*
 * Checks that credentials survive a restart when a secret service is present and stay off the disk
 * when it is not. The test body runs in a child process with its own environment: the parent
 * starts the child and returns, and the child passes the isChild() test and goes on.
 */
#include "runtime/io/Credentials.h"

#include "runtime/io/CredentialStore.h"
#include "runtime/io/File.h"
#include "support/ChildRun.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

class CredentialsTest : public RuntimeTest {
protected:
    void restartWithRealStore() {
        restart();
        // The store is put in place before load(), which is what makes the credentials come from
        // it.
        provideService<CredentialStore>(CredentialStore::createDefault());
        Credentials::load();
    }
};

TEST_F(CredentialsTest, LastInASecretService) {
    if (!ChildRun::isChild())
        return ChildRun::withKeyring(scratchPath("home"));

    restartWithRealStore();
    EXPECT_TRUE(Credentials::read("id_password").isNull());
    Credentials::write("id_password", "first");
    Credentials::write("id_password", "رمز عبور");
    Credentials::write("UId", "");

    restartWithRealStore();
    EXPECT_EQ(Credentials::read("id_password"), "رمز عبور");
    // A stored empty value must stay different from a missing one, which reads as null.
    EXPECT_FALSE(Credentials::read("UId").isNull());

    // The keyring is the same, but another storage folder must not see these entries.
    options().storageDir = scratchPath("another");
    restartWithRealStore();
    EXPECT_TRUE(Credentials::read("id_password").isNull());
    EXPECT_EQ(log(), "");
}

TEST_F(CredentialsTest, StayInMemoryWithoutASecretService) {
    if (!ChildRun::isChild())
        return ChildRun::through(scratchPath("home"),
                                 R"(DBUS_SESSION_BUS_ADDRESS=unix:path=/none exec "$0" "$@")");

    restartWithRealStore();
    Credentials::write("id_password", "secret");
    EXPECT_EQ(Credentials::read("id_password"), "secret");

    restartWithRealStore();
    EXPECT_TRUE(Credentials::read("id_password").isNull());
    EXPECT_TRUE(log().contains("stay in memory"));
    // Falling back to memory must not leave the secret in a file.
    for (const File& folder : {File::applicationStorageDirectory(), File::userDirectory()})
        EXPECT_TRUE(folder.getDirectoryListing().empty());
}

} // namespace
} // namespace tavelin
