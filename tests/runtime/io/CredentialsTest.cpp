#include "runtime/io/Credentials.h"

#include "runtime/io/CredentialStore.h"
#include "runtime/io/File.h"
#include "support/RuntimeTest.h"

#include <QCoreApplication>
#include <QProcess>

namespace tavelin {
namespace {

// A process finds its session bus once, so each case with the real store runs in a child process
// that has a bus, and a home folder, of its own.
class CredentialsTest : public RuntimeTest {
protected:
    static bool isChild() { return qEnvironmentVariableIsSet("TAVELIN_TEST_CHILD"); }

    /// Runs the current test again through `script`, which gets the command as its arguments.
    void runChild(const QString& script) {
        const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const File home(scratchPath("home"));
        home.createDirectory();
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("TAVELIN_TEST_CHILD", "1");
        environment.insert("LANG", "C.UTF-8");
        environment.insert("HOME", home.path());
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // GLib keeps its type tables.

        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start("sh", {"-c", script, QCoreApplication::applicationFilePath(),
                           "--gtest_filter=CredentialsTest." + test});
        ASSERT_TRUE(child.waitForFinished(120'000));
        EXPECT_THAT(child.readAll().toStdString(), testing::HasSubstr("[  PASSED  ] 1 test."));
    }

    void restartWithRealStore() {
        restart();
        provideService<CredentialStore>(CredentialStore::createDefault());
        Credentials::load();
    }
};

TEST_F(CredentialsTest, LastInASecretService) {
    if (!isChild())
        return runChild(R"(exec dbus-run-session -- sh -c '
        printf test | gnome-keyring-daemon --foreground --unlock --components=secrets &
        until dbus-send --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets || ! kill -0 $!
        do sleep 0.05; done
        "$0" "$@"
        kill $!' "$0" "$@")");

    restartWithRealStore();
    EXPECT_TRUE(Credentials::read("id_password").isNull());
    Credentials::write("id_password", "first");
    Credentials::write("id_password", "رمز عبور");
    Credentials::write("UId", "");

    restartWithRealStore();
    EXPECT_EQ(Credentials::read("id_password"), "رمز عبور");
    EXPECT_FALSE(Credentials::read("UId").isNull());

    options().storageDir = scratchPath("another");
    restartWithRealStore();
    EXPECT_TRUE(Credentials::read("id_password").isNull());
    EXPECT_EQ(log(), "");
}

TEST_F(CredentialsTest, StayInMemoryWithoutASecretService) {
    if (!isChild())
        return runChild(R"(DBUS_SESSION_BUS_ADDRESS=unix:path=/none exec "$0" "$@")");

    restartWithRealStore();
    Credentials::write("id_password", "secret");
    EXPECT_EQ(Credentials::read("id_password"), "secret");

    restartWithRealStore();
    EXPECT_TRUE(Credentials::read("id_password").isNull());
    EXPECT_TRUE(log().contains("stay in memory"));
    for (const File& folder : {File::applicationStorageDirectory(), File::userDirectory()})
        EXPECT_TRUE(folder.getDirectoryListing().empty());
}

} // namespace
} // namespace tavelin
