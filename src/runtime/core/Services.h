#pragma once

#include <memory>
#include <utility>

namespace tavelin {

namespace detail {

template <class T>
inline T* serviceSlot = nullptr;

void discardLater(void (*discard)());

template <class T>
void discardService() {
    delete std::exchange(serviceSlot<T>, nullptr);
}

} // namespace detail

/// Makes `instance` what `service<T>()` answers. Tests put doubles in this way, before first use.
template <class T, class Implementation>
Implementation& provideService(std::unique_ptr<Implementation> instance) {
    detail::discardService<T>();
    detail::discardLater(&detail::discardService<T>);
    Implementation& provided = *instance;
    detail::serviceSlot<T> = instance.release();
    return provided;
}

/// The one `T` of this run, made on first use: the state of a static service, or an interface to
/// the outside world, which names its real implementation in `static unique_ptr<T>
/// createDefault()`. State that listens or sets timers derives from Object and owns them. Event
/// thread only.
template <class T>
T& service() {
    if (!detail::serviceSlot<T>) {
        if constexpr (requires { T::createDefault(); })
            provideService<T>(T::createDefault());
        else
            provideService<T>(std::make_unique<T>());
    }
    return *detail::serviceSlot<T>;
}

/// The one `T` when it has been made, else null.
template <class T>
T* existingService() {
    return detail::serviceSlot<T>;
}

/// Destroys every service, newest first. What follows behaves like a new run of the application.
void discardServices();

} // namespace tavelin
