/*
 * Checks how the program reaches outside itself: opening addresses and folders, showing alerts and
 * reading the application descriptor. The launcher is a double that records what it was asked to
 * open, whereas the alerts are real message boxes that the test finds and clicks.
 */
#include "runtime/core/Errors.h"
#include "support/DeviceDoubles.h"
#include "support/RuntimeTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace tavelin {

namespace {

using DeviceTest = RuntimeTest;

TEST_F(DeviceTest, OnlyWebMailTelephoneAndStoreAddressesAreOpened) {
    FakeLauncher& launcher = FakeLauncher::install();
    const QStringList allowed{"https://example.org/a", "mailto:a@example.org", "tel:123",
                              "market://details?id=a.b"};
    for (const QString& address : allowed)
        EXPECT_TRUE(launcher.openAddress(address));
    // The scheme must match as a whole, as httpx shows, and a bare "http:" is not enough.
    for (const char* address : {"file:///bin/sh", "/bin/sh", "javascript:alert(1)", "httpx://a",
                                "http:", "smb://a/b", ""})
        EXPECT_FALSE(launcher.openAddress(address)) << address;
    EXPECT_FALSE(launcher.openFolder(options().appDir + "/application.xml"));
    // Comparing after the refusals also proves that none of them was recorded as opened.
    EXPECT_EQ(launcher.opened, allowed);
    EXPECT_TRUE(launcher.openFolder(options().appDir));
}

TEST_F(DeviceTest, AlertsWaitTheirTurnWithoutBlocking) {
    for (const char* text : {"<b>one</b>", "two", "two"})
        service<SystemAlert>().show(text);
    QStringList seen;
    // show() has returned three times before the first box is answered. Each turn closes the
    // current box and lets the clock run so that the next can appear. The repeated "two" is shown
    // once.
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen.append(box->text());
        box->button(QMessageBox::Ok)->click();
        advance(1);
    }
    EXPECT_EQ(seen, (QStringList{"<b>one</b>", "two"}));
}

TEST_F(DeviceTest, DescriptorIsReadFromItsRootOnAndFailsClearly) {
    // The comment before the root holds something that looks like a tag, and the nested id comes
    // before the right one, so neither a search for the first "<" and letter nor one for the first
    // id would do.
    const PackagingDescriptor descriptor(
        "<?xml version='1.0'?><!-- <c> --><a x='1'><b><id>no</id></b><id>yes</id></a>");
    EXPECT_TRUE(descriptor.text().startsWith("<a x='1'>"));
    EXPECT_EQ(descriptor.entry("id"), "yes");
    EXPECT_EQ(descriptor.entry("name"), "");

    EXPECT_THROW(PackagingDescriptor("<a><b></a>"), RuntimeError);
    options().appDir = scratchPath("missing");
    EXPECT_THROW(service<PackagingDescriptor>(), RuntimeError);
}

} // namespace

} // namespace tavelin
