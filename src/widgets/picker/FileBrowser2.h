#pragma once

#include "runtime/core/Callback.h"
#include "runtime/io/File.h"

namespace tavelin {

/// Frames of the dialog's button.
struct FileBrowserLooks {
    int DriveButtonFrame = 8;
    int FolderButtonsFrame = 9;
    int FilesButtonFrame = 10;
    int NoFileButtonFrame = 11;
    int SearchButtonFrame = 5;
    int BackButtonFrame = 6;
    int DefaultButtonFrame = 7;
};

/// The file picker, made of pages of PopMenu1. It opens in the folder where it was last left.
class FileBrowser2 {
public:
    /// Also fills in the texts that the language lacks, and starts over in the home folder.
    static void setUp(const FileBrowserLooks& looks);

    /// `onFileSelected` runs only once a file has been chosen and read whole; never on a cancel.
    static void browsToLoad(Callback<> onFileSelected);
    /// Writes the bytes into the chosen folder, under a name that is free there.
    static void browsToSave(const QByteArray& targetBytes, const QString& fileName);
    /// Shows a folder, or without one the system's roots.
    static void showBrowser(const std::optional<File>& target, const QString& hint = {});

    static const std::optional<File>& selectedFile();
    static const std::optional<QByteArray>& selectedFileBytes();

    static void setDefaultPath(const std::optional<File>& file);
    static bool isSupported();
};

} // namespace tavelin
