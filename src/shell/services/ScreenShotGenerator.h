#pragma once

#include <QSize>
#include <QString>

#include <vector>

namespace tavelin {

/// One of the store's classes of screen.
struct ScreenSizes {
    QString name;
    /// In pixels.
    std::vector<QSize> sizes;
};

/// A developer's tool that makes the pictures a store listing needs.
class ScreenShotGenerator {
public:
    /// From now on, pressing 1 while C is held makes a set.
    static void listenForKeys();
    /// Saves the screen, at each size that suits the declared orientation, below "ScreenShots" on
    /// the desktop, and shows that folder.
    static void appleStoreShot();
};

} // namespace tavelin
