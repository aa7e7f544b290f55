/*
 * Chooses which address of a list the view plays, either by number or by measured speed. A
 * measurement runs on the current address, its result may load another one, and the next follows
 * ten seconds after the report. When the view is ready again, it is sent to the position saved
 * before the change.
 */
#include "media/video/PlayerQuality.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/io/File.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr qint64 measurementPause = 10'000;
constexpr qint64 seekDelay = 1000;

// For example, 401 gives 0, 400 and 129 give 1, and 128 gives 2.
int positionFor(double kilobitsPerSecond) {
    return kilobitsPerSecond > 400 ? 0 : kilobitsPerSecond > 128 ? 1 : 2;
}

bool isFile(const QString& address) {
    return !address.startsWith("http");
}

} // namespace

PlayerQuality::PlayerQuality(Ref<MediaPlayerView> view, const QString& videoURL, int position)
    : view_(std::move(view)), addresses_(videoURL.split(u'|')), position_(withinList(position)) {
    view_->addEventListener(MediaPlayerView::LOADING, this,
                            [] { Log::debug("The player is loading"); });
    view_->addEventListener(MediaPlayerView::READY, this, &PlayerQuality::viewIsReady);
}

void PlayerQuality::start(bool measure) {
    // Without a measurement, files and tablets take the best quality and others the second. In a
    // list of one, load() brings that 1 back to 0.
    if (measure && addresses_.size() > 1)
        this->measure();
    else
        load(isFile(addresses_.first()) || DevicePrefrence::isTablet() ? 0 : 1);
}

void PlayerQuality::choose(int degree) {
    if (degree > 0)
        load(degree - 1);
    else if (addresses_.size() > 1)
        measure();
}

void PlayerQuality::measure() {
    // choose(0) can come while a measurement is still due, and the stop keeps the two from both
    // running. Replacing tester_ cancels a download in progress.
    nextMeasurement_.stop();
    tester_ = make<BandwidthTester>(0, addresses_[position_]);
    tester_->addEventListener(BandwidthTester::TEST, this, [this] {
        Log::debug(numberToText(tester_->last_speed()) + " kbit/s");
    });
    tester_->addEventListener(BandwidthTester::BAND_TESTED, this, &PlayerQuality::measured);
    tester_->start();
}

void PlayerQuality::measured() {
    Log::debug("Measured " + numberToText(tester_->getBandwidth()) + " kbit/s, at most " +
               numberToText(tester_->getPeak()));
    nextMeasurement_.startOnce(measurementPause, {this, &PlayerQuality::measure});
    const int best = withinList(positionFor(tester_->getBandwidth()));
    // An unchanged choice is not loaded again, which would interrupt the video. The first result
    // is loaded even if it equals the starting position.
    if (!loaded_ || best != position_)
        load(best);
}

void PlayerQuality::load(int position) {
    // The place is read before the view gets its new address. On the first load there is none, and
    // resumeAt_ stays 0.
    if (std::exchange(loaded_, true))
        resumeAt_ = view_->position();
    position_ = withinList(position);
    const QString& address = addresses_[position_];
    view_->load(isFile(address) ? File::inApplication(address).nativePath() : address);
}

void PlayerQuality::viewIsReady() {
    seekAfterReady_.startOnce(seekDelay, {this, [this] { view_->seek(resumeAt_); }});
}

// With two addresses, position 2 becomes 1.
int PlayerQuality::withinList(int position) const {
    return std::min(position, int(addresses_.size()) - 1);
}

} // namespace tavelin
