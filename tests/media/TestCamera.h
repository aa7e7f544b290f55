#pragma once

#include <string>

namespace tavelin {

/// A camera that Qt's GStreamer back end finds like a real one, in this process only.
class TestCamera {
public:
    /// Must come before Qt first looks for devices.
    static void plugIn();
    /// Leaves Qt no camera at all in this process. Must come before Qt first looks for devices.
    static void unplugAll();
    /// The GStreamer elements that give the pictures from the next opening on.
    static void setSource(std::string description);
};

} // namespace tavelin
