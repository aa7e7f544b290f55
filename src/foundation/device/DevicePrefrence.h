#pragma once

#include "foundation/storage/DeviceIdentifier.h"
#include "runtime/core/Callback.h"

#include <QDomDocument>
#include <QString>

namespace tavelin {

/// Of the desktop window's drawing area; -1 leaves a value as it is.
struct WindowPlacement {
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
};

/// Answers every question about the device and the application package.
class DevicePrefrence {
public:
    struct Settings {
        /// In inches; they count only until `isTablet` is first asked.
        double tabletMinimomWidth = 5;
        double tabletMinimomHeight = 4;

        QString onlineProbeAddress = "https://www.wikipedia.org/";
        QString appStoreHost = "itunes.apple.com";
        QString appStoreLookupHost = "itunes.apple.com";
        QString playStoreHost = "play.google.com";
        QString cafeBazaarHost = "cafebazaar.ir";
        QString myketHost = "myket.ir";
        /// The maker's page in the App Store.
        QString developerPageAddress;
        /// What Android packaging puts in front of the application id, its dot included.
        QString androidPackagePrefix;
    };
    static Settings& settings();

    // The platform. No answer changes during a run.

    static bool isIOS();
    static bool isAndroid();
    static bool isItPC();
    static bool isPC() { return isItPC(); }
    static bool isWindows();
    static bool isMac();
    /// Has an effect only before `isIOS` is first asked.
    static void itIsNotIOS();
    static bool isDebuggingMode();
    static bool isTablet();
    static QString getDeviceModel();
    static QString getDeviceName();
    static QString getDeviceVersion();
    /// The runtime's major version; infinity when its version text has another form.
    static double platformVersion();
    static void systemIdleMode(bool KeepAwake);

    // The package. A missing or broken descriptor raises a RuntimeError.

    /// The packaging descriptor without comments and without the attributes of its root.
    static QDomDocument appDescriptor();
    /// The same as text, for callers that search it.
    static QString appDescriptorText();
    static bool isLandScape();
    static bool isPortrait();
    static bool isFullScreen();
    static QString appID();
    /// The last part of the dotted id.
    static QString appIDName();
    static QString appName();
    static QString appVersion();
    static QString publisherID();

    // The installation; see DeviceIdentifier.

    static QString DeviceUniqueId() { return DeviceIdentifier::DeviceUniqueId(); }
    static QString DeviceEncryptedKey(const QString& passWord) {
        return DeviceIdentifier::DeviceEncryptedKey(passWord);
    }

    // The run.

    /// Notes the first run of this version, follows the activation notices, and fits the window at
    /// the next activation.
    static void setUp();
    /// True throughout the first run of each version.
    static bool isFirstRun();
    /// True until the first deactivation after `setUp`.
    static bool isApplicationActive();
    /// In a desktop debug run, fits the window into the screen and centres it.
    static void DetectApplicationSizes();
    /// The rectangles of StageManager are current when this returns.
    static void setNativeWindowSizeAndPositino(const WindowPlacement& placement);
    /// How much the window has been scaled since it was fitted; 1 when it never was.
    static double StageScaleFactor();
    static void isApplicationOnline(const Callback<>& yes, const Callback<>& no);

    // The application stores.

    /// The id as Android packaging spells it; empty when that is `appID` itself.
    static QString appCorrectedID();
    /// Asks every store for the application, again and again until the App Store has answered.
    static void createDownloadLink();
    static QString downloadLink_Android();
    /// These four are empty until their store has confirmed the application.
    static QString downloadLink_iOS();
    static QString downloadLink_cafeBazar();
    static QString downloadLink_playStore();
    static QString downloadLink_myketStore();
    /// Opens the store's page. A later call replaces call-backs that are still waiting.
    static void rankThisApp(Callback<> onCanceled = {}, Callback<> onRedirected = {});
    static bool isRankedBefor();
    static void openDeveloperPageForIOS();
};

} // namespace tavelin
