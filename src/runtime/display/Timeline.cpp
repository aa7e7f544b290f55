/*
 * Works out what a layer shows on a frame: whether it exists there, and its resting pose with the
 * value of each track written over it. A timeline also supplies the class that makes its clips,
 * and looks up the code class by name on request.
 */
#include "runtime/display/Timeline.h"

#include "runtime/core/Errors.h"
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

double Track::valueAt(int frame) const {
    const auto to =
        std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.frame >= frame; });
    if (to == keys.end())
        return keys.back().value;
    if (to == keys.begin() || to->frame == frame)
        return to->value;
    const Key& from = *std::prev(to);
    // The keys lie on either side of the frame, so the divisor is positive. Between keys at 10 and
    // 20, frame 15 gives 0.5, which the later key's easing bends before the values are blended.
    const double progress = double(frame - from.frame) / (to->frame - from.frame);
    return std::lerp(from.value, to->value, QEasingCurve(to->easing).valueForProgress(progress));
}

bool Layer::isOn(int frame) const {
    return stretches.empty() || std::any_of(stretches.begin(), stretches.end(), [&](auto stretch) {
               return frame >= stretch.first && frame <= stretch.second;
           });
}

Pose Layer::poseAt(int frame) const {
    Pose result = pose;
    for (const Track& track : tracks)
        result.*track.property = track.valueAt(frame);
    return result;
}

Timeline::Timeline(const QString& symbolName, QString origin)
    : symbolClass(symbolName, [this] { return Ref<Object>(MovieClip::instantiate(*this)); }),
      origin(std::move(origin)) {}

const Class* Timeline::findCode() const {
    if (className.isEmpty())
        return nullptr;
    if (const Class* code = ClassRegistry::find(className))
        return code;
    throw RuntimeError(QStringLiteral("%1: there is no class %2").arg(origin, className));
}

} // namespace tavelin
