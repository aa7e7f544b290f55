#pragma once

#include "runtime/io/File.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

namespace tavelin {

/// Runs the current test again in a child process, and fails when that does. A process finds its
/// session bus once, so each case with the real credential store needs one, and a home folder, of
/// its own.
class ChildRun {
public:
    static bool isChild() { return qEnvironmentVariableIsSet("TAVELIN_TEST_CHILD"); }

    /// `script` gets the command as its arguments.
    static void through(const QString& home, const QString& script) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        File(home).createDirectory();
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("TAVELIN_TEST_CHILD", "1");
        environment.insert("LANG", "C.UTF-8");
        environment.insert("HOME", home);
        environment.insert("XDG_RUNTIME_DIR", home);
        environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // GLib keeps its type tables.

        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start("sh",
                    {"-c", script, QCoreApplication::applicationFilePath(),
                     QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
        ASSERT_TRUE(child.waitForFinished(120'000));
        EXPECT_THAT(child.readAll().toStdString(), testing::HasSubstr("[  PASSED  ] 1 test."));
    }

    /// With an unlocked gnome-keyring on its bus.
    static void withKeyring(const QString& home) {
        through(home, R"(exec dbus-run-session -- sh -c '
            printf test | gnome-keyring-daemon --foreground --unlock --components=secrets &
            until dbus-send --print-reply --dest=org.freedesktop.DBus / \
                org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets || ! kill -0 $!
            do sleep 0.05; done
            "$0" "$@"
            kill $!' "$0" "$@")");
    }
};

} // namespace tavelin
