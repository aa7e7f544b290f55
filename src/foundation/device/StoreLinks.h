#pragma once

#include "runtime/core/Timer.h"
#include "runtime/io/Http.h"

#include <memory>

namespace tavelin {

/// Finds out which application stores publish this application, `service<StoreLinks>()`, and keeps
/// what they confirmed from run to run. Callers ask `DevicePrefrence`.
class StoreLinks final : public Object {
public:
    /// The application id as Android packaging spells it; empty when that is the id itself.
    static QString correctedId();

    static QString appStoreLink();
    static QString marketLink();
    static QString cafeBazaarLink();
    static QString playStoreLink();
    static QString myketLink();

    void probeAll();
    void rank(Callback<> onCanceled, Callback<> onRedirected);
    static bool isRanked();

private:
    /// A request that takes a slot cancels the one that was in it.
    using Slot = std::unique_ptr<HttpTransfer>;

    template <class Handler>
    void get(Slot& slot, const QString& url, Handler onReply);
    void probeCafeBazaar();
    void probeMyket();
    void probePlayStore(bool corrected);
    void redirect(const QString& link);

    Slot appStore_;
    Slot rating_;
    Slot cafeBazaar_;
    Slot myket_;
    Slot playStore_;
    Timer retry_;
    bool triedCorrectedName_ = false;
    Callback<> onCanceled_;
    Callback<> onRedirected_;
};

} // namespace tavelin
