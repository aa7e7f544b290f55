#pragma once

#include "runtime/core/Callback.h"

#include <QVariantList>

#include <any>

namespace tavelin {

/// Who gets the result list of a background job: `{this, &Picture::imageLoaded}`. The same method,
/// or the same lambda, of the same owner is the same receiver.
class WorkerReceiver {
public:
    template <class Owner, class Function>
    WorkerReceiver(Owner* owner, Function function)
        : callback_(owner, function), owner_(owner), function_(function), same_(&same<Function>) {}

    void operator()(const QVariantList& result) const { callback_(result); }
    bool operator==(const WorkerReceiver& other) const {
        return owner_.get() == other.owner_.get() && function_.type() == other.function_.type() &&
               same_(function_, other.function_);
    }

private:
    template <class Function>
    static bool same(const std::any& one, const std::any& other) {
        if constexpr (std::is_class_v<Function>)
            return true;
        else
            return std::any_cast<Function>(one) == std::any_cast<Function>(other);
    }

    Callback<const QVariantList&> callback_;
    Weak<const Object> owner_;
    std::any function_;
    bool (*same_)(const std::any&, const std::any&);
};

} // namespace tavelin
