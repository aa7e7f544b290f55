/*
 * Connects the network questions of `DevicePrefrence` to the code that does the work. The online
 * check sends its own request and keeps the transfer in a shared list until an answer comes; the
 * store calls are passed on to `StoreLinks`, which holds their state.
 */
#include "foundation/device/DevicePrefrence.h"
#include "foundation/device/StoreLinks.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"

#include <list>

namespace tavelin {

namespace {

struct OnlineProbes : Object {
    std::list<std::unique_ptr<HttpTransfer>> running;
};

} // namespace

void DevicePrefrence::isApplicationOnline(const Callback<>& yes, const Callback<>& no) {
    auto& probes = service<OnlineProbes>();
    // The entry is made before the request so that the handlers can name it. Iterators of a
    // `std::list` stay valid while other entries come and go, so several checks can run at once.
    const auto probe = probes.running.emplace(probes.running.end());
    const auto answer = [&probes, probe, yes, no](bool online) {
        // The first notice decides: progress already counts as online, without waiting for the
        // whole page.
        probes.running.erase(probe);
        (online ? yes : no)();
    };
    *probe = service<Http>().send(
        {.url = settings().onlineProbeAddress},
        {.finished = {&probes, [answer](const HttpReply& reply) { answer(reply.ok()); }},
         .progress = {&probes, [answer] { answer(true); }}});
}

QString DevicePrefrence::appCorrectedID() {
    QString id = StoreLinks::correctedId();
    Log::debug("androidOtherId : " + id);
    return id;
}

void DevicePrefrence::createDownloadLink() {
    service<StoreLinks>().probeAll();
}

QString DevicePrefrence::downloadLink_iOS() {
    return StoreLinks::appStoreLink();
}

QString DevicePrefrence::downloadLink_Android() {
    return StoreLinks::marketLink();
}

QString DevicePrefrence::downloadLink_cafeBazar() {
    return StoreLinks::cafeBazaarLink();
}

QString DevicePrefrence::downloadLink_playStore() {
    return StoreLinks::playStoreLink();
}

QString DevicePrefrence::downloadLink_myketStore() {
    return StoreLinks::myketLink();
}

void DevicePrefrence::rankThisApp(Callback<> onCanceled, Callback<> onRedirected) {
    service<StoreLinks>().rank(std::move(onCanceled), std::move(onRedirected));
}

bool DevicePrefrence::isRankedBefor() {
    return StoreLinks::isRanked();
}

void DevicePrefrence::openDeveloperPageForIOS() {
    if (isIOS())
        service<Launcher>().openAddress(settings().developerPageAddress);
}

} // namespace tavelin
