/*
 * Keeps a count of seconds in a label and moves it by one at each tick, up or down.
 */
#include "screens/questions/MyTimer.h"

#include "foundation/dates/TimeToString.h"
#include "foundation/display/Obj.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <limits>

namespace tavelin {

MyTimer::MyTimer() : label_(Obj::findThisClass<TextField>(this)) {
    label_->setText("--:--");
    addEventListener(Event::REMOVED_FROM_STAGE, this, &MyTimer::stopTimer);
}

void MyTimer::startTimer(qint64 startFromSecond, bool revertTime) {
    showTime(startFromSecond == -1 ? seconds_ : startFromSecond);
    const qint64 step = revertTime ? -1 : 1;
    tick_.startRepeating(1000, {this, [this, step] { showTime(seconds_ + step); }});
}

void MyTimer::showTime(qint64 seconds) {
    // The sum is clamped while still signed: a countdown at 0 gives -1, which becomes 0 instead of
    // wrapping round to 4294967295.
    seconds_ = quint32(std::clamp<qint64>(seconds, 0, std::numeric_limits<quint32>::max()));
    label_->setText(TimeToString::timeInString(seconds_));
}

} // namespace tavelin
