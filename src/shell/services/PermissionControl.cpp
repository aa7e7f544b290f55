/*
 * Searches the text of the application descriptor for entries that features need, and reports what
 * is absent. The control methods and VideoTagForStageWebView log a caution themselves, while
 * missingPlatformEntries and checkTheNativeLibrary return text and leave its use to the caller.
 * The checks are plain text searches, not XML parsing, and no result is kept, so each call reads
 * the descriptor afresh. Nothing here changes the descriptor.
 */
#include "shell/services/PermissionControl.h"

#include "content/text/StringFunctions.h"
#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Log.h"

namespace tavelin {

namespace {

// Spacing is removed from the descriptor but not from the entry, so the entry has to be passed
// without spaces or tabs or it can't match.
bool descriptorHas(const QString& entry) {
    return StringFunctions::clearSpacesAndTabs(DevicePrefrence::appDescriptorText())
        .contains(entry);
}

/// The same without regard to angle brackets.
bool descriptorMentions(const QString& entry) {
    // Both sides are cleaned the same way, so entries may carry the tabs and spaces that make them
    // readable in a listing.
    return StringFunctions::clearSpacesAndTabsAndArrows(DevicePrefrence::appDescriptorText())
        .contains(StringFunctions::clearSpacesAndTabsAndArrows(entry));
}

/// The heading and the lines to add; empty when no line is missing. A line that begins with "*" is
/// listed along with the missing ones, to show where they go.
QString missingLines(const QString& heading, const QStringList& lines) {
    QString listed;
    bool anyMissing = false;
    for (const QString& line : lines) {
        const bool marked = line.startsWith('*');
        // Drops only the asterisk; the tabs after it stay, so the listed lines keep their
        // indentation.
        const QString entry = line.mid(marked ? 1 : 0);
        const bool missing = !descriptorMentions(entry);
        // A marked line that is absent counts as missing too; its mark only makes it appear when
        // it is present.
        anyMissing |= missing;
        if (marked || missing)
            listed += entry + '\n';
    }
    // With only the scheme line absent from the Android entries, for example, the list holds seven
    // lines: the six marked ones and that one. With nothing absent the marked lines are thrown
    // away, and callers take the empty text as a pass.
    return anyMissing ? heading + "\n\n\n" + listed : QString();
}

} // namespace

void PermissionControl::Caution(const QString& str) {
    // Four rows of 59 asterisks, each with a line break, make 240 characters. The closing block
    // drops its last break, as nothing follows it.
    const QString rows = (QString(59, '*') + '\n').repeated(4);
    Log::debug(rows + '\n' + str + "\n\n" + rows.chopped(1));
}

void PermissionControl::controlVideoProblem() {
    if (!descriptorHas("<containsVideo>true</containsVideo>")) {
        Caution("You have to set <containsVideo>true</containsVideo> to true inside the "
                "<android></android> tag to prevent black screen bug\n\n\n\n");
    }
}

// Checks both platforms' entries for a custom address scheme, whatever device this runs on. The
// scheme is put into the lines as given, so it must be the bare name without a colon or slashes.
void PermissionControl::controlURLShemePermission(const QString& URISchemId) {
    const QStringList androidLines{
        "*<activity>",
        "*\t<intent-filter>",
        "\t\t<action android:name=\"android.intent.action.MAIN\"/>",
        "\t\t<category android:name=\"android.intent.category.LAUNCHER\"/>",
        "*\t</intent-filter>",
        "*\t<intent-filter>",
        "\t\t<action android:name=\"android.intent.action.VIEW\"/>",
        "\t\t<category android:name=\"android.intent.category.BROWSABLE\"/>",
        "\t\t<category android:name=\"android.intent.category.DEFAULT\"/>",
        "\t\t<data android:scheme=\"" + URISchemId + "\"/>",
        "*\t</intent-filter>",
        "*</activity>",
    };
    // The application's own id serves as the name of the URL type, so a descriptor with another
    // name there is reported.
    const QStringList iosLines{
        "*<key>CFBundleURLTypes</key>",
        "*<array>",
        "*\t<dict>",
        "*\t\t<key>CFBundleURLName</key>",
        "\t\t<string>" + DevicePrefrence::appID() + "</string>",
        "*\t\t<key>CFBundleURLSchemes</key>",
        "*\t\t<array>",
        "\t\t\t<string>" + URISchemId + "</string>",
        "*\t\t</array>",
        "*\t</dict>",
        "*</array>",
    };
    const QString android = missingLines("You have to add below permissions to the prject manifest "
                                         "on <android><manifestAdditions><![CDATA[... <:",
                                         androidLines);
    const QString ios = missingLines("You have to add below permissions to the prject manifest "
                                     "<iPhone><InfoAdditions><![CDATA[... :",
                                     iosLines);
    // One caution carries both platforms when iOS lacks something. The Android part may be empty
    // then, and the text starts with two line breaks.
    if (!ios.isEmpty())
        Caution(android + "\n\n" + ios);
    else if (!android.isEmpty())
        Caution(android);
}

void PermissionControl::controlDescriptorForMasks() {
    if (!descriptorHas("<depthAndStencil>true</depthAndStencil>"))
        Caution("Masks need <depthAndStencil>true</depthAndStencil> in the <initialWindow> tag");
}

void PermissionControl::VideoTagForStageWebView() {
    // The raw descriptor is searched here, spaces included, so the attribute is found only when
    // written without spaces around the equals sign. A descriptor without a plain android tag has
    // no Android package to warn about.
    const QString descriptor = DevicePrefrence::appDescriptorText();
    if (DevicePrefrence::isItPC() && descriptor.contains(u"<android>") &&
        !descriptor.contains(u"android:hardwareAccelerated=\"true")) {
        Caution("Video needs android:hardwareAccelerated=\"true\" on the <application> element of "
                "the Android manifest");
    }
}

QString PermissionControl::missingPlatformEntries() {
    // The two checks are independent and may both add text. Each part ends in a blank line, so
    // they can simply be joined. The first is skipped on Android, the second runs only where
    // isItPC holds.
    QString text;
    if (!DevicePrefrence::isAndroid() && !descriptorHas("NSAllowsArbitraryLoads")) {
        text += "Add xml below to \"<iPhone><InfoAdditions><![CDATA[... \" make iOS version able "
                "to connect the internet:\n\n<key>NSAppTransportSecurity</key>\n<dict>\n"
                "\t<key>NSAllowsArbitraryLoads</key><true/>\n</dict>\n\n";
    }
    const QString resolution = "<requestedDisplayResolution>high</requestedDisplayResolution>";
    if (DevicePrefrence::isItPC() && !descriptorHas(resolution)) {
        text += "Add below code to the manifest xml in the <iPhone> tag to prevent bad resolution "
                "on iPhone:\n\t" +
                resolution + "\n\n";
    }
    return text;
}

QString PermissionControl::checkTheNativeLibrary(const QString& nativeLibraryName) {
    // The search ignores the angle brackets, but the returned entry has them, ready to be pasted
    // into the descriptor.
    const QString entry = "<extensionID>" + nativeLibraryName + "</extensionID>";
    return descriptorMentions(entry) ? "" : entry;
}

} // namespace tavelin
