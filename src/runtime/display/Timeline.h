#pragma once

#include "runtime/core/ClassRegistry.h"
#include "runtime/display/DisplayObject.h"

#include <QEasingCurve>

#include <functional>
#include <vector>

namespace tavelin {

struct FrameLabel {
    QString name;
    int frame;
};

/// One property's course over the frames. It rests before the first key and after the last.
struct Track {
    struct Key {
        int frame;
        double value;
        /// Of the way to this key.
        QEasingCurve::Type easing;
    };

    double valueAt(int frame) const;

    double Pose::*property;
    /// In order of frame; never empty.
    std::vector<Key> keys;
};

/// One child of a timeline: what it is, on which frames it exists and how it moves.
struct Layer {
    bool isOn(int frame) const;
    Pose poseAt(int frame) const;

    std::function<Ref<DisplayObject>()> create;
    QString name;
    Pose pose;
    /// First and last frame of each stretch; none means every frame.
    std::vector<std::pair<int, int>> stretches;
    std::vector<Track> tracks;
    std::optional<std::size_t> maskLayer;
};

/// A symbol of the art, ready to be shown. It lives as long as the run.
struct Timeline {
    Timeline(const QString& symbolName, QString origin);
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// The C++ class that `className` names, null for a plain clip. Raises a RuntimeError when no
    /// class has that name.
    const Class* findCode() const;

    /// Makes clips that show this timeline.
    Class symbolClass;
    /// File and line, for messages.
    QString origin;
    QString className;
    int frameCount = 1;
    bool plays = false;
    bool takesPointer = true;
    std::vector<FrameLabel> labels;
    /// Bottom first.
    std::vector<Layer> layers;
};

} // namespace tavelin
